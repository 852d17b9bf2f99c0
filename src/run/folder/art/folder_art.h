// The document folder's placeholder pictures: its manila covers and its papers.
#pragma once

#include "runtime/assets.h"

namespace game {

// The texture group of the folder's pictures, loaded when the folder is created.
inline constexpr const char* kDocumentFolderGroup = "DocumentFolder";

inline const rt::SpriteRef sTillwick_Folder{"sTillwick_Folder"};
inline const rt::SpriteRef sTillwick_Paper{"sTillwick_Paper"};

// Hands the pictures to the sprite loader.
void register_folder_art();

}  // namespace game
