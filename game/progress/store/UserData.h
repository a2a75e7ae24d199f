#pragma once
// The record of the position save file "SaveData.xml": one world position and a name.
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct UserData {
    struct DemoData {
        float x = 0;
        float y = 0;
        float z = 0;
        std::string name;
    };

    DemoData _iUser;

    // The file's exact bytes: the UTF-8 byte-order mark, the declaration and the document on
    // one line.
    std::string Serialize() const;
    // From a document text (a leading byte-order mark is allowed). Nothing, with `error` set,
    // when the text is not well-formed, its root is not UserData or a value is not of its type.
    static std::optional<UserData> Deserialize(std::string_view text, std::string& error);
};

}  // namespace game
