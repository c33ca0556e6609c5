#pragma once
// One collected note: a title and a body, kept by the inventory.

#include <string>

namespace umbravox {

struct NoteEntry {
    std::string noteTitle = "Note Title Here";
    std::string noteBody = "Note Body Here";

    NoteEntry() = default;
    NoteEntry(std::string title, std::string body) : noteTitle(std::move(title)), noteBody(std::move(body)) {}
    [[nodiscard]] const std::string& NoteTitle() const { return noteTitle; }
    [[nodiscard]] const std::string& NoteBody() const { return noteBody; }
};

}  // namespace umbravox
