#include "platform/render/SpriteAtlas.h"

#include "platform/render/ArtError.h"
#include "platform/render/ArtParser.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace gemhop::platform {

namespace fs = std::filesystem;

void SpriteAtlas::add(const ArtSheet& source, const std::string& path) {
    auto sheet = std::make_unique<ArtSheet>(source);
    for (auto& sprite : sheet->sprites) {
        for (size_t i = 0; i < sprite.frames.size(); ++i) {
            std::vector<std::string> names{sprite.frameName(i)};
            if (i == 0 && sprite.frames.size() > 1) names.push_back(sprite.name);
            for (auto& name : names) {
                if (auto it = owners_.find(name); it != owners_.end()) {
                    errors_.push_back(sheet->file + ":" + std::to_string(sprite.line) + ": sprite '" + name +
                                      "' is already defined in " + it->second);
                    continue;
                }
                owners_[name] = sheet->file;
                pending_.push_back({name, sheet->file, path, &sprite.frames[i], sprite.pivot, sprite.border});
            }
        }
    }
    sheets_.push_back(std::move(sheet));
}

void SpriteAtlas::addDirectory(const std::string& directory) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        errors_.push_back(directory + ": no art directory");
        return;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == kExtension) files.push_back(it->path());
    std::sort(files.begin(), files.end());
    fs::path base = fs::path(directory).parent_path();
    for (auto& file : files) {
        std::string shown = fs::relative(file, base, ec).generic_string();
        if (ec || shown.empty()) shown = file.string();
        try {
            add(ArtParser::parseFile(file.string(), shown), file.string());
        } catch (const ArtError& e) {
            errors_.push_back(e.what());
        }
    }
}

namespace {

// Pictures wider or taller than this (backdrops, whole-screen pictures) are not packed into
// the atlas: each scene shows few of them (its world's backdrop, not all five), so each has a
// texture of its own that holds pixels only while they are drawn. Nor are they stored
// mirrored: they are not turned in play, and one drawn turned still shows right, through the
// renderer's own (slower) flip.
constexpr int kPackedUpTo = 128;

bool packed(const ArtSheet::Frame& f) { return f.width <= kPackedUpTo && f.height <= kPackedUpTo; }

// The pixels of the frame named `name` in the art file at `path`, as it was at start-up; nothing
// (and a word in the log) when the file has changed since.
std::vector<std::uint8_t> readPicture(const std::string& path, const std::string& name, int width, int height) {
    try {
        ArtSheet sheet = ArtParser::parseFile(path);
        for (auto& sprite : sheet.sprites)
            for (size_t i = 0; i < sprite.frames.size(); ++i)
                if (sprite.frameName(i) == name && sprite.frames[i].width == width && sprite.frames[i].height == height)
                    return std::move(sprite.frames[i].rgba);
        Log::error("Art: {} no longer holds the {}x{} picture '{}'; it is not drawn", path, width, height, name);
    } catch (const ArtError& e) {
        Log::error("Art: {}; the picture '{}' is not drawn", e.what(), name);
    }
    return {};
}

}  // namespace

Texture* SpriteAtlas::pictureTexture(const Pending& first) {
    const ArtSheet::Frame& f = *first.frame;
    auto& texture = pictures_.emplace_back(std::make_unique<Texture>());
    if (first.path.empty()) {
        texture->setPixels(f.width, f.height, f.rgba);
    } else {
        texture->setSource(f.width, f.height, [path = first.path, name = first.name, w = f.width, h = f.height] {
            return readPicture(path, name, w, h);
        });
        texture->setHeldByWindowOnceUploaded(true);
    }
    return texture.get();
}

bool SpriteAtlas::build(BitmapFont* font) {
    // Each small frame once as drawn and once mirrored (identical names share one picture),
    // then the glyphs; each large frame in a texture of its own.
    std::vector<const ArtSheet::Frame*> frames;
    std::vector<size_t> frameOf(pending_.size());
    std::vector<Texture*> pictureOf;  // by frame; null for packed frames
    pictures_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) {
        auto it = std::find(frames.begin(), frames.end(), pending_[i].frame);
        frameOf[i] = static_cast<size_t>(it - frames.begin());
        if (it != frames.end()) continue;
        frames.push_back(pending_[i].frame);
        pictureOf.push_back(packed(*pending_[i].frame) ? nullptr : pictureTexture(pending_[i]));
    }
    std::vector<AtlasPacker::Size> sizes;
    for (auto* f : frames) sizes.push_back(packed(*f) ? AtlasPacker::Size{f->width, f->height} : AtlasPacker::Size{});
    for (auto* f : frames) sizes.push_back(packed(*f) ? AtlasPacker::Size{f->width, f->height} : AtlasPacker::Size{});
    if (font) sizes.push_back({font->glyphSheet().width, font->glyphSheet().height});

    auto places = AtlasPacker::pack(sizes, 1, 4096);
    if (!places) {
        errors_.push_back("the art does not fit one 4096x4096 atlas");
        return false;
    }
    int width = places->width, height = places->height;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    auto blit = [&](const ArtSheet::Frame& f, RectI at, bool mirror) {
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                int sx = mirror ? f.width - 1 - x : x;
                std::memcpy(&pixels[(static_cast<size_t>(at.y + y) * width + at.x + x) * 4],
                            &f.rgba[(static_cast<size_t>(y) * f.width + sx) * 4], 4);
            }
    };
    size_t n = frames.size();
    for (size_t i = 0; i < n; ++i) {
        if (!packed(*frames[i])) continue;
        blit(*frames[i], places->places[i], false);
        blit(*frames[i], places->places[n + i], true);
    }
    if (font) blit(font->glyphSheet(), places->places[2 * n], false);
    texture_->setPixels(width, height, std::move(pixels));
    if (font) font->placeIn(texture_.get(), places->places[2 * n].x, places->places[2 * n].y);

    sprites_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) {
        Sprite s;
        s.name = pending_[i].name;
        if (Texture* own = pictureOf[frameOf[i]]) {
            s.texture = own;
            s.rect = {0, 0, own->width(), own->height()};
        } else {
            s.texture = texture_.get();
            s.rect = places->places[frameOf[i]];
            s.mirroredRect = places->places[n + frameOf[i]];
        }
        s.pivot = pending_[i].pivot;
        s.border = pending_[i].border;
        sprites_.emplace(s.name, std::move(s));
    }
    // The pictures are in the textures now: the parsed art would hold them a second time.
    pending_.clear();
    sheets_.clear();
    return true;
}

std::vector<Texture*> SpriteAtlas::textures() {
    std::vector<Texture*> all{texture_.get()};
    for (auto& t : pictures_) all.push_back(t.get());
    return all;
}

void SpriteAtlas::letGoOfPictures(GraphicsDevice* device) {
    for (auto& t : pictures_) {
        if (!t->hasSource()) continue;
        if (device) device->forget(*t);
        t->releasePixels();
    }
}

const Sprite* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace gemhop::platform
