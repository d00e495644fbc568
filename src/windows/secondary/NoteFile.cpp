#include "windows/secondary/NoteFile.h"

#include "foundation/SFile.h"
#include "model/Node.h"
#include "model/Value.h"
#include "windows/secondary/FileButton.h"

bool NoteFile::Exists(const Node* note) { return note && note->GetFile(kAttribute).Exists(); }

void NoteFile::Show(FileButton& button, const Node* note) {
    const SFile file = note ? note->GetFile(kAttribute) : SFile();
    if (!note || !file.Exists()) {
        button.HasFile(false);
        return;
    }
    button.Set(file);
    button.HasFile(true);
}

void NoteFile::Store(Node& note, const SFile& file) {
    // The value keeps the file itself beside its colon path, so that a name Mac Roman cannot
    // spell is still found.
    note.Set(kAttribute, Value::ForFile(file));
}
