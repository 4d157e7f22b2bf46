#pragma once
// The content reference: every registered type with its content name, kind,
// base, authored fields and callable operations; graph node classes with
// their ports; the value types graph variables may hold. Read from the
// run-time registries, so it is right even for classes described in .cpp files.
//
//   game::TypeListing listing = game::ListContentTypes("Rope");
//   std::fputs(listing.text.c_str(), stdout);
//   return listing.matched ? 0 : 1;   // "no type matches 'X' (nearest: ...)"

#include <string>
#include <string_view>

namespace game {

struct TypeListing {
    std::string text;
    bool matched = false;
};

// Types whose content name contains filter (case ignored; empty: all), in
// registration order. Collections and holders are left out: they are named
// by what they hold; generic types that print alike are printed once.
TypeListing ListContentTypes(std::string_view filter = {});

// The listing's text alone.
std::string ListTypes(std::string_view filter = {});

} // namespace game
