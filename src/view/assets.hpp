#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <string>

// The display is an asset too, opened before the rest; the samples are the
// machine's own (host/samples.hpp).
#include "host/display.hpp"

// Loaded once at start-up and alive for the whole run.
extern ALLEGRO_BITMAP* backdrop;
extern ALLEGRO_BITMAP* sprites;
// The snakes of a game of several, a row each.
extern ALLEGRO_BITMAP* snake_sprites;
// Always exactly one bitmap: the title picture, then each composition.
extern ALLEGRO_BITMAP* screen_background;
extern ALLEGRO_FONT* font_small;
extern ALLEGRO_FONT* font_medium;
extern ALLEGRO_FONT* font_large;

constexpr const char* BACKDROP_FILE = "media/tlo2.jpg";
constexpr const char* SPRITES_FILE = "media/el.png";
constexpr const char* SNAKE_SPRITES_FILE = "media/weze.png";
constexpr const char* PLAY_PICTURE_FILE = "media/tpp.jpg";
constexpr const char* FONT_FILE = "media/arial.ttf";

// What start-up loads, in its order, and the headless tests load the same:
// the pictures kept for the whole run (the play picture is loaded afresh by
// every composition), then the one font at its three sizes.
struct PictureAsset {
    ALLEGRO_BITMAP** bitmap;
    const char* file;
    // Words are drawn into its pictures (the banners, the pause panel):
    // every language but Polish has a copy of its own.
    bool has_words;
};
inline constexpr PictureAsset SPRITES_ASSET = {&sprites, SPRITES_FILE, true};
inline constexpr PictureAsset PICTURE_ASSETS[] = {
    {&backdrop, BACKDROP_FILE, false},
    SPRITES_ASSET,
    {&snake_sprites, SNAKE_SPRITES_FILE, false},
};

// The file of a picture in the language in use: media/el.png in Polish (and
// in the texts as written), media/el-en.png in English, as the media
// generator names them.
std::string picture_file(const PictureAsset& asset);
struct FontAsset {
    ALLEGRO_FONT** font;
    int size;
};
inline constexpr FontAsset FONT_ASSETS[] = {
    {&font_small, 18},
    {&font_medium, 26},
    {&font_large, 32},
};
