#pragma once
// Pictures and sprite frames named by scene files: the lookups that property values and
// sprite-frame keyframes share, and the engine switches that steer them.

#include <set>
#include <string>

namespace engine {
class SpriteFrame;
class Texture2D;
} // namespace engine

class SceneAssets {
public:
    // Sprite-frame values are looked up by frame name alone, their sheet ignored.
    static bool isIgnoreScenePath();
    static void setIgnoreScenePath(bool on);
    // The picture that stands in for one that cannot be found ("" for none); the engine's
    // texture cache holds the switch.
    static std::string getDefaultEmptyPic();

    // A new frame over the whole texture (autoreleased); none for no texture.
    static engine::SpriteFrame* frameFromTexture(engine::Texture2D* texture);
    // The picture loaded through the texture cache as a whole-texture frame; none when the
    // path is empty or the picture does not load.
    static engine::SpriteFrame* frameFromPicture(const std::string& path);
    // The stand-in picture as a whole-texture frame; none when there is no stand-in.
    static engine::SpriteFrame* placeholderFrame();

    // The frame a scene file names by sheet and frame name. Without a sheet (or with the sheet
    // path ignored) the frame cache is asked for the name, then the picture rootPath + name is
    // tried; with a sheet, the sheet rootPath + sheet is added to the frame cache once per read
    // (loadedSheets) and the cache asked for the name. When neither gives a frame: the stand-in
    // picture, or none.
    static engine::SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frameName,
                                                   const std::string& rootPath,
                                                   std::set<std::string>& loadedSheets);
};
