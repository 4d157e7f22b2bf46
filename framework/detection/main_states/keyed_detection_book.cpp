/*
 * Tracks presence as nested lists, so that callers learn of a key's first item and its last and of
 * nothing between.
 */
#include "framework/detection/main_states/keyed_detection_book.h"

#include <algorithm>

namespace kestrun {

bool KeyedDetectionBook::Add(const void* key, const void* detector, const void* item) {
    if (PerDetector* known = book_.Find(key)) {
        (*known)[detector].push_back(item);
        return false;
    }
    PerDetector created;
    created[detector].push_back(item);
    book_.Insert(key, std::move(created));
    return true;
}

// Erases one occurrence: an item added twice needs two calls, the first returning false and the
// second true. Emptied detectors are erased too, since known->empty() decides whether the key
// goes.
bool KeyedDetectionBook::Remove(const void* key, const void* detector, const void* item) {
    PerDetector* known = book_.Find(key);
    if (known == nullptr) return false;
    Items* items = known->Find(detector);
    if (items == nullptr) return false;
    auto at = std::find(items->begin(), items->end(), item);
    if (at != items->end()) items->erase(at);
    if (items->empty()) known->Erase(detector);
    if (!known->empty()) return false;
    book_.Erase(key);
    return true;
}

} // namespace kestrun
