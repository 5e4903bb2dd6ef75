#pragma once
// Every picture of the game in one texture: the frames of all art files (and a
// mirrored copy of each, so facing left costs nothing to draw) and the font's
// glyphs, placed by the shelf packer at start-up.
#include "platform/render/ArtSheet.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class BitmapFont;

class SpriteAtlas {
public:
    // Adds the sprites of a sheet; a name already taken is reported in errors() and skipped.
    void add(const ArtSheet& sheet);
    // Parses every *.art file under `directory` (sorted by path, so the atlas is the same
    // on every machine); a file with a fault is reported in errors() and left out.
    void addDirectory(const std::string& directory);
    // Packs everything added, and the font's glyphs, into the texture. False (and an
    // entry in errors()) when it does not fit.
    bool build(BitmapFont* font);

    const Sprite* find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }
    Texture& texture() { return *texture_; }
    const std::vector<std::string>& errors() const { return errors_; }

    static constexpr const char* kExtension = ".art";

private:
    struct Pending {
        std::string name;
        std::string file;
        const ArtSheet::Frame* frame;
        Vec2 pivot;
        ArtSheet::Border border;
    };

    std::vector<std::unique_ptr<ArtSheet>> sheets_;
    std::vector<Pending> pending_;
    std::map<std::string, std::string, std::less<>> owners_;  // sprite name → file, for duplicate reports
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::unique_ptr<Texture> texture_ = std::make_unique<Texture>();
    std::vector<std::string> errors_;
};

}  // namespace gemhop::platform
