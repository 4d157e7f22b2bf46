#pragma once
// A lazily filled typed view of an authored list: the first read builds it,
// later reads return the same list.

#include <optional>
#include <vector>

#include "framework/foundation/collections/k_list_extension.h"

namespace kestrun {

struct TempListExtension final {
    TempListExtension() = delete;

    // toList when it is set (even empty); otherwise it becomes fromList with
    // each element as a TTo*, or null where it is not one.
    template <class TFrom, class TTo>
    static std::vector<TTo*>& GetOrAssignIfNullFrom(std::optional<std::vector<TTo*>>& toList,
                                                    const std::vector<TFrom*>& fromList) {
        if (!toList) toList = KListExtension::CastToArray<TFrom, TTo>(fromList);
        return *toList;
    }
};

} // namespace kestrun
