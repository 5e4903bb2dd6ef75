#pragma once
// Every picture of the game: the frames of all art files (and a mirrored copy of each,
// so facing left costs nothing to draw) and the font's glyphs in one texture, placed by
// the shelf packer at start-up; large pictures (backdrops, whole-screen pictures) each in
// a texture of its own, read from its art file when first drawn, so that only what the
// scene shows is held (letGoOfPictures, between scenes).
//
// Made of: the atlas texture, the large pictures' textures, the sprites by name. Life:
// built once at start-up; the parsed art is dropped once it is packed.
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
class GraphicsDevice;

class SpriteAtlas {
public:
    // Adds the sprites of a sheet; a name already taken is reported in errors() and skipped.
    void add(const ArtSheet& sheet) { add(sheet, {}); }
    // Parses every *.art file under `directory` (sorted by path, so the atlas is the same
    // on every machine); a file with a fault is reported in errors() and left out. Their
    // large pictures are read again from the files when they are drawn.
    void addDirectory(const std::string& directory);
    // Packs everything added, and the font's glyphs, into the texture, and lets go of the
    // parsed art (a later add and build make a new atlas of what is added then). False (and
    // an entry in errors()) when it does not fit.
    bool build(BitmapFont* font);

    const Sprite* find(std::string_view name) const;
    // Every texture the sprites are in: the atlas first, then the large pictures.
    std::vector<Texture*> textures();
    // The large pictures read from files let go of their pixels (and `device` of their
    // uploads); each is read again when next drawn.
    void letGoOfPictures(GraphicsDevice* device);
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }
    Texture& texture() { return *texture_; }
    const std::vector<std::string>& errors() const { return errors_; }

    static constexpr const char* kExtension = ".art";

private:
    struct Pending {
        std::string name;
        std::string file;
        std::string path;  // where it can be read again; empty for art handed over in memory
        const ArtSheet::Frame* frame;
        Vec2 pivot;
        ArtSheet::Border border;
    };

    void add(const ArtSheet& sheet, const std::string& path);
    Texture* pictureTexture(const Pending& first);

    std::vector<std::unique_ptr<ArtSheet>> sheets_;
    std::vector<Pending> pending_;
    std::map<std::string, std::string, std::less<>> owners_;  // sprite name → file, for duplicate reports
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::unique_ptr<Texture> texture_ = std::make_unique<Texture>();
    std::vector<std::unique_ptr<Texture>> pictures_;
    std::vector<std::string> errors_;
};

}  // namespace gemhop::platform
