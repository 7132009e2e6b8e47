/*
 * Works in two passes, first parsing the arguments into doubles and then printing the formatted
 * amounts, and reports the outcome as the process status.
 */
#include "app/FormatCommand.h"

#include "format/NumberSystem.h"
#include "format/NumberText.h"

int RunFormatCommand(const std::vector<std::string>& values, std::ostream& out, std::ostream& err) {
    if (values.empty()) {
        err << "format: give at least one amount, e.g. cratewick format 1500 2.5e15\n";
        return 2;
    }
    std::vector<double> amounts;
    amounts.reserve(values.size());
    bool refused = false;
    for (const std::string& text : values) {
        double amount = 0;
        if (ParseFiniteNumber(text, amount)) {
            amounts.push_back(amount);
        } else {
            err << "format: not a finite number: \"" << text
                << "\" (write it with a full stop and no spaces, e.g. 1500, -5000, 2.5 or 2.5e15)\n";
            // The loop goes on after a bad value: `1500 abc 1,5` gives two error lines and status
            // 2, and 1500 is not printed.
            refused = true;
        }
    }
    if (refused) {
        return 2;
    }
    for (const double amount : amounts) {
        out << NumberSystem::Output(amount) << '\n';
    }
    return 0;
}
