#pragma once

// The user's culture, as far as the game's labels follow it. The saved game never does: its numbers
// always use a full stop.
namespace UserCulture {

// The decimal separator of the user's locale, as the environment names it (LC_ALL, then LC_NUMERIC,
// then LANG); '.' when that is no installed locale or its separator is not a plain punctuation mark.
char DecimalSeparator();

}  // namespace UserCulture
