#pragma once
// An object that stands for one dictionary entry, so authored lists of them
// can fill a dictionary.

namespace kestrun {

template <class TKey, class TValue>
class IDictionaryPairProvider {
public:
    virtual ~IDictionaryPairProvider() = default;
    virtual TKey DictionaryKey() const = 0;
    virtual TValue DictionaryValue() const = 0;
};

} // namespace kestrun
