#include "platform/render/SpriteAtlas.h"

#include "platform/render/ArtError.h"
#include "platform/render/ArtParser.h"
#include "platform/render/AtlasPacker.h"
#include "platform/render/BitmapFont.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace gemhop::platform {

namespace fs = std::filesystem;

void SpriteAtlas::add(const ArtSheet& source) {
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
                pending_.push_back({name, sheet->file, &sprite.frames[i], sprite.pivot, sprite.border});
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
            add(ArtParser::parseFile(file.string(), shown));
        } catch (const ArtError& e) {
            errors_.push_back(e.what());
        }
    }
}

namespace {

// Pictures wider or taller than this (backdrops, whole-screen pictures) are not stored
// mirrored: they are not turned in play, and one drawn turned still shows right, through
// the renderer's own (slower) flip. They would take a third of the atlas twice over.
constexpr int kMirroredUpTo = 128;

bool mirrored(const ArtSheet::Frame& f) { return f.width <= kMirroredUpTo && f.height <= kMirroredUpTo; }

}  // namespace

bool SpriteAtlas::build(BitmapFont* font) {
    // Each frame once as drawn and, when small, once mirrored (identical names share one
    // picture), then the glyphs.
    std::vector<const ArtSheet::Frame*> frames;
    std::vector<size_t> frameOf(pending_.size());
    for (size_t i = 0; i < pending_.size(); ++i) {
        auto it = std::find(frames.begin(), frames.end(), pending_[i].frame);
        frameOf[i] = static_cast<size_t>(it - frames.begin());
        if (it == frames.end()) frames.push_back(pending_[i].frame);
    }
    std::vector<AtlasPacker::Size> sizes;
    for (auto* f : frames) sizes.push_back({f->width, f->height});
    for (auto* f : frames) sizes.push_back(mirrored(*f) ? AtlasPacker::Size{f->width, f->height} : AtlasPacker::Size{});
    if (font) sizes.push_back({font->glyphSheet().width, font->glyphSheet().height});

    auto packed = AtlasPacker::pack(sizes, 1, 4096);
    if (!packed) {
        errors_.push_back("the art does not fit one 4096x4096 atlas");
        return false;
    }
    int width = packed->width, height = packed->height;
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
        blit(*frames[i], packed->places[i], false);
        if (mirrored(*frames[i])) blit(*frames[i], packed->places[n + i], true);
    }
    if (font) blit(font->glyphSheet(), packed->places[2 * n], false);
    texture_->setPixels(width, height, std::move(pixels));
    if (font) font->placeIn(texture_.get(), packed->places[2 * n].x, packed->places[2 * n].y);

    sprites_.clear();
    for (size_t i = 0; i < pending_.size(); ++i) {
        Sprite s;
        s.name = pending_[i].name;
        s.texture = texture_.get();
        s.rect = packed->places[frameOf[i]];
        if (mirrored(*pending_[i].frame)) s.mirroredRect = packed->places[n + frameOf[i]];
        s.pivot = pending_[i].pivot;
        s.border = pending_[i].border;
        sprites_.emplace(s.name, std::move(s));
    }
    return true;
}

const Sprite* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace gemhop::platform
