#pragma once

#include <cstring>
#include <string>
#include <type_traits>

// The caches' keys: a name or text, then its sizes, colours and flags as their own bytes. A tail
// whose length its last bytes tell keeps any two keys apart (read from the end, it says where the
// name stops), and needs no number formatted, so a frame's look-ups stay cheap.
namespace CacheKey {

// Appends the values' bytes. Only values whose bytes are their value (no floats, no padding), so
// that equal values make equal keys.
template <class... Values>
void AppendTail(std::string& key, const Values&... values) {
    static_assert((std::has_unique_object_representations_v<Values> && ...));
    std::size_t at = key.size();
    key.resize(at + (sizeof(Values) + ...));
    ((std::memcpy(key.data() + at, &values, sizeof(Values)), at += sizeof(Values)), ...);
}

}  // namespace CacheKey
