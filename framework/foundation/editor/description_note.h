#pragma once
// A note shown in the inspector, with the colour it is drawn in.

#include <string>
#include <utility>

#include "engine/core/type_builder.h"
#include "engine/math/color.h"

namespace kestrun {

class DescriptionNote {
public:
    static constexpr engine::Color kDefaultColor{1.0f, 1.0f, 1.0f, 0.5f};

    DescriptionNote() = default;
    explicit DescriptionNote(std::string note) : _note(std::move(note)) {}
    DescriptionNote(std::string note, engine::Color color) : _note(std::move(note)), _color(color) {}

    const std::string& Note() const { return _note; }
    void SetNoteColor(engine::Color color) { _color = color; }
    engine::Color GetNoteColor() const { return _color; }

    static void Describe(engine::TypeBuilder<DescriptionNote>& t) {
        t.ValueType()
            .Field<&DescriptionNote::_note>("_note", engine::FieldAccess::Private)
            .Field<&DescriptionNote::_color>("_color", engine::FieldAccess::Private);
    }

private:
    std::string _note;
    engine::Color _color = kDefaultColor;
};

} // namespace kestrun
