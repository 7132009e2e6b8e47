/*
 * Turns the economy into JSON text and back, and hands out the one in force. Both directions run
 * over VisitFields: the Writer puts each value at its place, while the Reader first builds a table
 * from place to setter and then walks the document against it. Reading goes in three steps,
 * syntax, then each key's kind and range, then the rules that tie several values together, and
 * stops at the first fault. The result is built in a local economy, so the caller's is replaced
 * only when all three have passed.
 */
#include "game/Economy.h"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "format/NumberText.h"
#include "store/JsonFile.h"

namespace {

using Json = nlohmann::ordered_json;

// The parent's pointer and the last key of a place: "/boosters/profit" is "/boosters" and "profit".
std::pair<std::string, std::string> Split(const std::string& place) {
    // For a place at the top the parent is empty: "/delivery" gives "" and "delivery", and its
    // description lands under "/about/delivery".
    const std::size_t slash = place.rfind('/');
    return {place.substr(0, slash), place.substr(slash + 1)};
}

std::string Number(double value) {
    return RoundTripNumberText(value);
}

// The largest double stands for no upper limit and is left out of the text. Range{1, 998} reads as
// a whole number from 1 to 998, and the positive range as a number above 0.
std::string RangeText(const Economy::Range& range, bool whole) {
    const std::string kind = whole ? "a whole number" : "a number";
    const bool unbounded = range.highest == std::numeric_limits<double>::max();
    if (range.above) {
        return kind + " above " + Number(range.lowest) + (unbounded ? "" : " up to " + Number(range.highest));
    }
    return kind + (unbounded ? " of " + Number(range.lowest) + " or more"
                             : " from " + Number(range.lowest) + " to " + Number(range.highest));
}

// With above set the lowest value itself is refused: positive turns 0 away, anyAmount takes it.
bool InRange(double value, const Economy::Range& range) {
    return std::isfinite(value) && (range.above ? value > range.lowest : value >= range.lowest) &&
           value <= range.highest;
}

// Fills the document through JSON pointers, which create missing parents on the way. The document
// keeps keys in the order they were added, so the text follows the order of VisitFields.
class Writer {
public:
    explicit Writer(Json& document) : json(document) {}

    void About(const std::string& place, const std::string& text) {
        const auto [parent, key] = Split(place);
        json[Json::json_pointer(parent + "/about/" + key)] = text;
        // Replaces whatever stood at this place, so an object has to be announced before its
        // values are written.
        json[Json::json_pointer(place)] = Json::object();
    }
    // The field may be a double, an int or a list of doubles; the JSON library converts each, a
    // list becoming an array.
    template <class Field>
    void Value(const std::string& place, const Field& field, const std::string& text) {
        const auto [parent, key] = Split(place);
        json[Json::json_pointer(parent + "/about/" + key)] = text;
        json[Json::json_pointer(place)] = field;
    }

private:
    Json& json;
};

// Reads the values a document gives into the economy, checking each against its kind and range.
class Reader {
public:
    // The setters keep references into the target, which must stay where it is for as long as the
    // reader is used. Nothing is written until Walk meets a value. The range and the place are
    // copied, as they do not outlive the visit.
    explicit Reader(Economy& target) {
        target.VisitFields([this](const std::string& place, const std::string&) { objects.insert(place); },
                           [this](const std::string& place, auto& field, const std::string&, Economy::Range range) {
                               // The field's type picks the overload of Read when this is
                               // compiled, so a field of a new type needs an overload of its own.
                               fields[place] = [&field, range, place](const Json& value) {
                                   return Read(place, value, field, range);
                               };
                           });
    }

    // Goes depth first and returns the first fault. Values read before it have already been
    // stored, so the target may be left half changed.
    std::optional<Economy::Fault> Walk(const Json& value, const std::string& place) const {
        if (const auto field = fields.find(place); field != fields.end()) {
            return field->second(value);
        }
        // The whole document has the empty place, which is not among the visited objects and is
        // let through here.
        if (!place.empty() && !objects.count(place)) {
            return Economy::Fault{place, "is no key of the economy"};
        }
        if (!value.is_object()) {
            return Economy::Fault{place, "must be an object of keys"};
        }
        for (const auto& [key, child] : value.items()) {
            // Skipped at every depth before its content is looked at, so descriptions may hold
            // anything.
            if (key == "about") {
                continue;
            }
            if (auto fault = Walk(child, place + "/" + Escaped(key))) {
                return fault;
            }
        }
        return std::nullopt;
    }

private:
    // Escapes a key as JSON pointers require: "a/b" becomes "a~1b". Otherwise a single top key
    // "floors/prices" would be taken for the prices inside floors.
    static std::string Escaped(const std::string& key) {
        std::string escaped;
        for (const char c : key) {
            escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        }
        return escaped;
    }

    static std::optional<Economy::Fault> Read(const std::string& place, const Json& value, double& field,
                                              const Economy::Range& range) {
        // The kind is tested first because get<double> throws on anything but a number. Whole
        // numbers are accepted here too.
        if (!value.is_number() || !InRange(value.get<double>(), range)) {
            return Economy::Fault{place, "must be " + RangeText(range, false)};
        }
        field = value.get<double>();
        return std::nullopt;
    }
    static std::optional<Economy::Fault> Read(const std::string& place, const Json& value, int& field,
                                              const Economy::Range& range) {
        // A number written as 5.0 is refused, since the parser keeps it as a floating one. The
        // range is checked as a double before the conversion, so a number too large for an int
        // does not reach get<int>.
        if (!value.is_number_integer() || !InRange(value.get<double>(), range)) {
            return Economy::Fault{place, "must be " + RangeText(range, true)};
        }
        field = value.get<int>();
        return std::nullopt;
    }
    static std::optional<Economy::Fault> Read(const std::string& place, const Json& value, std::vector<double>& field,
                                              const Economy::Range& range) {
        // The list must be as long as the one it replaces: 2 step factors, 19 floor prices, 20
        // product prices.
        if (!value.is_array() || value.size() != field.size()) {
            return Economy::Fault{place, "must be a list of " + std::to_string(field.size()) + " numbers"};
        }
        // Entries are gathered apart, so a bad one leaves the field as it was. The fault names the
        // entry, counted from 0: "/floors/prices/3" is the fourth price.
        std::vector<double> entries(field.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (auto fault = Read(place + "/" + std::to_string(k), value[k], entries[k], range)) {
                return fault;
            }
        }
        field = entries;
        return std::nullopt;
    }

    std::set<std::string> objects;
    std::map<std::string, std::function<std::optional<Economy::Fault>(const Json&)>> fields;
};

// Paces the tables cannot run: an interval that reaches 0 before the last level, ranges that overlap.
std::optional<Economy::Fault> Unplayable(const Economy& economy) {
    // The tables compute the intervals in single precision, as the game always has.
    const auto lastInterval = [](double first, double step) {
        // The defaults leave 5 - 998 x 0.004 = 1.008 s for the truck and 1.5 - 998 x 0.0005 =
        // 1.001 s for the boxes. A countdownStep of 0.006 would give 5 - 5.988 = -0.988 and is
        // refused.
        return 998.0f * -static_cast<float>(step) + static_cast<float>(first);
    };
    if (lastInterval(economy.delivery.firstCountdown, economy.delivery.countdownStep) <= 0) {
        return Economy::Fault{"/delivery/countdownStep",
                              "leaves no countdown at the last level (firstCountdown - 998 x countdownStep must "
                              "stay above 0)"};
    }
    if (lastInterval(economy.floors.firstBoxInterval, economy.floors.boxIntervalStep) <= 0) {
        return Economy::Fault{"/floors/boxIntervalStep",
                              "leaves no interval at the last level (firstBoxInterval - 998 x boxIntervalStep must "
                              "stay above 0)"};
    }
    // Equal levels pass; the middle growth then has no steps of its own.
    if (economy.levels.needGrowthLateFrom < economy.levels.needGrowthMiddleFrom) {
        return Economy::Fault{"/levels/needGrowthLateFrom", "must not come before needGrowthMiddleFrom"};
    }
    if (economy.turbo.secondsPerUse > economy.turbo.ceilingSeconds) {
        return Economy::Fault{"/turbo/secondsPerUse", "must not be more than ceilingSeconds"};
    }
    return std::nullopt;
}

}  // namespace

std::string Economy::ToJsonText() const {
    Json document = Json::object();
    Writer writer(document);
    // VisitFields hands out fields that can be written to and so is not const; the copy lets this
    // method be const.
    Economy copy = *this;
    copy.VisitFields([&](const std::string& place, const std::string& text) { writer.About(place, text); },
                     [&](const std::string& place, const auto& field, const std::string& text, Range) {
                         writer.Value(place, field, text);
                     });
    return document.dump(2) + "\n";
}

std::optional<Economy::Fault> Economy::FromJsonText(const std::string& text, Economy& out) {
    std::string problem;
    const std::optional<Json> document = JsonFile::Parse(text, problem);
    if (!document) {
        return Fault{"", "is not JSON the game can read: " + problem};
    }
    // Starts from the defaults, not from what out holds, so a key left out of the text gets its
    // default value and "{}" gives the defaults entirely.
    Economy economy;
    if (auto fault = Reader(economy).Walk(*document, "")) {
        return fault;
    }
    // Checked after the whole walk, because a file may change one value of a pair while the other
    // keeps its default.
    if (auto fault = Unplayable(economy)) {
        return fault;
    }
    out = economy;
    return std::nullopt;
}

const Economy& Economy::Current() {
    // Made on the first call and kept until the program ends. EC is only borrowed: a reference
    // returned from it is good for as long as the economy it points to.
    static const Economy defaults;
    return EC ? *EC : defaults;
}
