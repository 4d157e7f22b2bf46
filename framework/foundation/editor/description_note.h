/*
 * Pairs a note's text with a colour and registers both as private fields of a value type. Code can
 * change the colour later, while the text has no setter of its own.
 */
#pragma once
// A note shown in the inspector, with the colour it is drawn in.

#include <string>
#include <utility>

#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"

namespace kestrun {

class DescriptionNote {
public:
    static constexpr engine::Color kDefaultColor{1.0f, 1.0f, 1.0f, 0.5f};

    DescriptionNote() = default;
    // Leaves color_ to its member initialiser, so a note built from text alone gets kDefaultColor,
    // as a default-constructed one does.
    explicit DescriptionNote(std::string note) : note_(std::move(note)) {}
    DescriptionNote(std::string note, engine::Color color) : note_(std::move(note)), color_(color) {}

    const std::string& Note() const { return note_; }
    void SetNoteColor(engine::Color color) { color_ = color; }
    engine::Color GetNoteColor() const { return color_; }

    static void Describe(engine::TypeBuilder<DescriptionNote>& t) {
        t.ValueType()
            .Field<&DescriptionNote::note_>("_note", engine::FieldAccess::Private)
            .Field<&DescriptionNote::color_>("_color", engine::FieldAccess::Private);
    }

private:
    std::string note_;
    engine::Color color_ = kDefaultColor;
};

} // namespace kestrun
