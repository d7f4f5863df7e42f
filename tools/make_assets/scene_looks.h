// The backdrops of the sixty thumbnails. Scenic moods (sky, sea, moon,
// blossoms) for the three 意境 panels, comic patterns with a speech bubble
// for 恶搞, pastel patterns with hearts and bubbles for 可爱.
#pragma once

#include "looks.h"

namespace dorvane::assets::scenes {

// One scene a row, every field named.
// clang-format off
inline constexpr SceneLook SunsetSea{
    .skyTop = 0xff9a6b, .skyBottom = 0xffd6a0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff2b0, .lightX = 100, .lightY = 150,
    .horizon = Horizon::Sea, .horizonColour = 0x4a6fa5, .horizonY = 172,
    .ground = Ground::Sand, .groundColour = 0xf3d9a4,
    .decor = Decor::Clouds, .decorColour = 0xffe0d0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xfff6d0, .sprinkleCount = 22,
    .caption = ""};
inline constexpr SceneLook MoonlitLake{
    .skyTop = 0x0b1d4a, .skyBottom = 0x3a4f8f,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xfff6d8, .lightX = 36, .lightY = 44,
    .horizon = Horizon::Lake, .horizonColour = 0x22386e, .horizonY = 176,
    .ground = Ground::Grass, .groundColour = 0x2f5a3e,
    .decor = Decor::Reeds, .decorColour = 0x3e6b45,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 60,
    .caption = ""};
inline constexpr SceneLook BlossomDay{
    .skyTop = 0xbfe3ff, .skyBottom = 0xffe6f0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0x9ccf8e, .horizonY = 190,
    .ground = Ground::Grass, .groundColour = 0x8fd07e,
    .decor = Decor::Blossoms, .decorColour = 0xffb7d0,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xffc2d6, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook SnowyEvening{
    .skyTop = 0x5a6ea8, .skyBottom = 0xc9d6f0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Crescent, .lightColour = 0xfffbe0, .lightX = 110, .lightY = 40,
    .horizon = Horizon::Mountains, .horizonColour = 0x7d8fbf, .horizonY = 200,
    .ground = Ground::Snow, .groundColour = 0xf4f8ff,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Snow, .sprinkleColour = 0xffffff, .sprinkleCount = 80,
    .caption = ""};
inline constexpr SceneLook AuroraNight{
    .skyTop = 0x061a2e, .skyBottom = 0x1d4a5a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Mountains, .horizonColour = 0x0f2a3a, .horizonY = 205,
    .ground = Ground::Snow, .groundColour = 0xdfe9f5,
    .decor = Decor::Aurora, .decorColour = 0x5dffb0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 50,
    .caption = ""};
inline constexpr SceneLook RainbowMeadow{
    .skyTop = 0x7cc8ff, .skyBottom = 0xdaf2ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff6a0, .lightX = 20, .lightY = 30,
    .horizon = Horizon::Hills, .horizonColour = 0x7ec86c, .horizonY = 195,
    .ground = Ground::Meadow, .groundColour = 0x86d46e,
    .decor = Decor::Rainbow, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 10,
    .caption = ""};
inline constexpr SceneLook AutumnPark{
    .skyTop = 0xffc27a, .skyBottom = 0xffe9c4,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff0c0, .lightX = 115, .lightY = 60,
    .horizon = Horizon::Hills, .horizonColour = 0xd08a4a, .horizonY = 200,
    .ground = Ground::Grass, .groundColour = 0xc79a4a,
    .decor = Decor::Tree, .decorColour = 0xe0703a,
    .sprinkle = Sprinkle::Leaves, .sprinkleColour = 0xf08a30, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook FireflyDusk{
    .skyTop = 0x1b2a4a, .skyBottom = 0x4a5a7a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0x1f3a2e, .horizonY = 190,
    .ground = Ground::Grass, .groundColour = 0x24422f,
    .decor = Decor::Bamboo, .decorColour = 0x2f5a3a,
    .sprinkle = Sprinkle::Fireflies, .sprinkleColour = 0xd8ff7a, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook LanternFestival{
    .skyTop = 0x2a1040, .skyBottom = 0x7a2a5a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xffe9b0, .lightX = 104, .lightY = 70,
    .horizon = Horizon::Skyline, .horizonColour = 0x2a1a3a, .horizonY = 205,
    .ground = Ground::Floor, .groundColour = 0x5a3a3a,
    .decor = Decor::Lanterns, .decorColour = 0xe8322f,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook BeachNoon{
    .skyTop = 0x4fb8ff, .skyBottom = 0xbfe9ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffe0, .lightX = 115, .lightY = 28,
    .horizon = Horizon::Sea, .horizonColour = 0x2f9fd0, .horizonY = 180,
    .ground = Ground::Sand, .groundColour = 0xf7e2b0,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook StarryNight{
    .skyTop = 0x101c44, .skyBottom = 0x2c3c7c,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Crescent, .lightColour = 0xfff3c4, .lightX = 30, .lightY = 36,
    .horizon = Horizon::Hills, .horizonColour = 0x1c2850, .horizonY = 215,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook LavenderDusk{
    .skyTop = 0xb48ae0, .skyBottom = 0xffc0d0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff0d0, .lightX = 105, .lightY = 120,
    .horizon = Horizon::Hills, .horizonColour = 0x8a5ab8, .horizonY = 185,
    .ground = Ground::Meadow, .groundColour = 0x7a58b0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xe0c0ff, .sprinkleCount = 20,
    .caption = ""};
inline constexpr SceneLook BambooGrove{
    .skyTop = 0xd8f0d0, .skyBottom = 0xf4fff0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0x9ac890, .horizonY = 200,
    .ground = Ground::Grass, .groundColour = 0x86b870,
    .decor = Decor::Bamboo, .decorColour = 0x5a9a4a,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xc8e8a0, .sprinkleCount = 15,
    .caption = ""};
inline constexpr SceneLook RainyCity{
    .skyTop = 0x5a6a80, .skyBottom = 0x9aaac0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Skyline, .horizonColour = 0x4a5568, .horizonY = 200,
    .ground = Ground::Floor, .groundColour = 0x6a7080,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Rain, .sprinkleColour = 0xdde8ff, .sprinkleCount = 80,
    .caption = ""};
inline constexpr SceneLook MountainDawn{
    .skyTop = 0xffb0a0, .skyBottom = 0xfff0c8,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff4d0, .lightX = 70, .lightY = 165,
    .horizon = Horizon::Mountains, .horizonColour = 0x8a7ab0, .horizonY = 190,
    .ground = Ground::Grass, .groundColour = 0x9ac07a,
    .decor = Decor::Clouds, .decorColour = 0xffe4ec,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook NightShore{
    .skyTop = 0x0a1030, .skyBottom = 0x34306a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xfffbe8, .lightX = 100, .lightY = 60,
    .horizon = Horizon::Sea, .horizonColour = 0x1a2a5a, .horizonY = 180,
    .ground = Ground::Sand, .groundColour = 0xb8a890,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook SakuraNight{
    .skyTop = 0x3a2060, .skyBottom = 0x8a4a90,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xfff0f0, .lightX = 30, .lightY = 50,
    .horizon = Horizon::Hills, .horizonColour = 0x402a5a, .horizonY = 205,
    .ground = Ground::Grass, .groundColour = 0x4a3a6a,
    .decor = Decor::Blossoms, .decorColour = 0xffc8e0,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xffd0e8, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook SnowDay{
    .skyTop = 0xbcd8f0, .skyBottom = 0xeef6ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Snow, .groundColour = 0xffffff,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Snow, .sprinkleColour = 0xffffff, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook WheatField{
    .skyTop = 0x8ad0ff, .skyBottom = 0xfff0c0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfffad0, .lightX = 28, .lightY = 42,
    .horizon = Horizon::Hills, .horizonColour = 0xe8c060, .horizonY = 195,
    .ground = Ground::Meadow, .groundColour = 0xe8b850,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook CloudSea{
    .skyTop = 0xff8aa0, .skyBottom = 0xffd8a8,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff0c0, .lightX = 110, .lightY = 100,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::Clouds, .decorColour = 0xfff0f4,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 38,
    .caption = ""};
inline constexpr SceneLook MistyLake{
    .skyTop = 0xc8d0f0, .skyBottom = 0xf8e8f0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffff, .lightX = 40, .lightY = 120,
    .horizon = Horizon::Lake, .horizonColour = 0x9ab0d8, .horizonY = 170,
    .ground = Ground::Grass, .groundColour = 0x8ab898,
    .decor = Decor::Reeds, .decorColour = 0x6a8a6a,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook MilkyWay{
    .skyTop = 0x180a40, .skyBottom = 0x40307a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0x140a2a, .horizonY = 210,
    .ground = Ground::Grass, .groundColour = 0x201a3a,
    .decor = Decor::Aurora, .decorColour = 0xc0a0ff,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 90,
    .caption = ""};
inline constexpr SceneLook SpringGarden{
    .skyTop = 0xa8e0ff, .skyBottom = 0xf0fff0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffd0, .lightX = 115, .lightY = 35,
    .horizon = Horizon::Hills, .horizonColour = 0xa0d890, .horizonY = 200,
    .ground = Ground::Meadow, .groundColour = 0x90d878,
    .decor = Decor::Tree, .decorColour = 0xffb0c8,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xffc0d8, .sprinkleCount = 25,
    .caption = ""};
inline constexpr SceneLook TropicalSunset{
    .skyTop = 0xff6a5a, .skyBottom = 0xffc070,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfff0a0, .lightX = 40, .lightY = 140,
    .horizon = Horizon::Sea, .horizonColour = 0xa04a6a, .horizonY = 165,
    .ground = Ground::Sand, .groundColour = 0xe8b890,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xfff0c0, .sprinkleCount = 14,
    .caption = ""};
inline constexpr SceneLook WinterLanterns{
    .skyTop = 0x1a2a50, .skyBottom = 0x4a5a8a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Skyline, .horizonColour = 0x1a2240, .horizonY = 200,
    .ground = Ground::Snow, .groundColour = 0xe0e8f8,
    .decor = Decor::Lanterns, .decorColour = 0xff6a3a,
    .sprinkle = Sprinkle::Snow, .sprinkleColour = 0xffffff, .sprinkleCount = 50,
    .caption = ""};
inline constexpr SceneLook Moonrise{
    .skyTop = 0x2a3a7a, .skyBottom = 0xe0a0c0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xfffff0, .lightX = 70, .lightY = 150,
    .horizon = Horizon::Hills, .horizonColour = 0x3a3a6a, .horizonY = 185,
    .ground = Ground::Grass, .groundColour = 0x3a4a5a,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook PastelClouds{
    .skyTop = 0xffd8e8, .skyBottom = 0xd8ecff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 12,
    .caption = ""};
inline constexpr SceneLook MapleValley{
    .skyTop = 0xffe0b0, .skyBottom = 0xfff4e0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Mountains, .horizonColour = 0xc8683a, .horizonY = 200,
    .ground = Ground::Grass, .groundColour = 0xb87a3a,
    .decor = Decor::Tree, .decorColour = 0xd84a2a,
    .sprinkle = Sprinkle::Leaves, .sprinkleColour = 0xe86030, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook SummerNight{
    .skyTop = 0x102040, .skyBottom = 0x304a6a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Crescent, .lightColour = 0xfff6c8, .lightX = 110, .lightY = 40,
    .horizon = Horizon::Lake, .horizonColour = 0x1a3050, .horizonY = 185,
    .ground = Ground::Grass, .groundColour = 0x1a3a2a,
    .decor = Decor::Reeds, .decorColour = 0x2a5a3a,
    .sprinkle = Sprinkle::Fireflies, .sprinkleColour = 0xe8ff8a, .sprinkleCount = 25,
    .caption = ""};
inline constexpr SceneLook SunflowerHill{
    .skyTop = 0x5ab8f0, .skyBottom = 0xd0f0ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffc0, .lightX = 25, .lightY = 30,
    .horizon = Horizon::Hills, .horizonColour = 0x6ab850, .horizonY = 195,
    .ground = Ground::Meadow, .groundColour = 0x70b840,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook SunsetSkyline{
    .skyTop = 0x6a3a8a, .skyBottom = 0xff9a6a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffe0a0, .lightX = 100, .lightY = 175,
    .horizon = Horizon::Skyline, .horizonColour = 0x3a2a4a, .horizonY = 205,
    .ground = Ground::Floor, .groundColour = 0x4a3a4a,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 10,
    .caption = ""};
inline constexpr SceneLook QuietDusk{
    .skyTop = 0xf0b8c8, .skyBottom = 0xfce8e0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0xd8a0c0, .horizonY = 205,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};
inline constexpr SceneLook PlumSnow{
    .skyTop = 0xdce6f4, .skyBottom = 0xf8fbff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::Hills, .horizonColour = 0xe8eef8, .horizonY = 205,
    .ground = Ground::Snow, .groundColour = 0xffffff,
    .decor = Decor::Blossoms, .decorColour = 0xe83a5a,
    .sprinkle = Sprinkle::Snow, .sprinkleColour = 0xffffff, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook StarlitSea{
    .skyTop = 0x202a6a, .skyBottom = 0x6a5aaa,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Moon, .lightColour = 0xffffe8, .lightX = 40, .lightY = 50,
    .horizon = Horizon::Sea, .horizonColour = 0x2a3a7a, .horizonY = 175,
    .ground = Ground::Sand, .groundColour = 0xc8b8a8,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xffffff, .sprinkleCount = 130,
    .caption = ""};
inline constexpr SceneLook MistyRiver{
    .skyTop = 0xd0e8e0, .skyBottom = 0xf8fff8,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xfffff0, .lightX = 105, .lightY = 60,
    .horizon = Horizon::Mountains, .horizonColour = 0x7aa8a0, .horizonY = 190,
    .ground = Ground::Grass, .groundColour = 0x88b890,
    .decor = Decor::Bamboo, .decorColour = 0x6a9a6a,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = ""};

inline constexpr SceneLook ComicSkyRays{
    .skyTop = 0x8ad8ff, .skyBottom = 0x4ab0f0,
    .backdrop = Backdrop::Rays, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Stage, .groundColour = 0xc08a4a,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "囧"};
inline constexpr SceneLook ComicPinkDots{
    .skyTop = 0xff9ac8, .skyBottom = 0xff6aa8,
    .backdrop = Backdrop::Halftone, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "哈哈"};
inline constexpr SceneLook ComicRush{
    .skyTop = 0xffffff, .skyBottom = 0xe8f0ff,
    .backdrop = Backdrop::SpeedLines, .backdropInk = 0x9098b0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "啊?"};
inline constexpr SceneLook ComicDizzy{
    .skyTop = 0x9ad8ff, .skyBottom = 0x9ad8ff,
    .backdrop = Backdrop::Rays, .backdropInk = 0xc0e8ff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "晕"};
inline constexpr SceneLook ComicStage{
    .skyTop = 0x2a1a3a, .skyBottom = 0x5a2a5a,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Stage, .groundColour = 0x8a5a3a,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Confetti, .sprinkleColour = 0xffd040, .sprinkleCount = 30,
    .caption = "耶!"};
inline constexpr SceneLook ComicRedRays{
    .skyTop = 0xff5a4a, .skyBottom = 0xff9a5a,
    .backdrop = Backdrop::Rays, .backdropInk = 0xffd080,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Floor, .groundColour = 0xe0c090,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 12,
    .caption = "哇!"};
inline constexpr SceneLook ComicBlueDots{
    .skyTop = 0x6ac8ff, .skyBottom = 0x3a8ae0,
    .backdrop = Backdrop::Halftone, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Notes, .sprinkleColour = 0xffffff, .sprinkleCount = 12,
    .caption = "嘿嘿"};
inline constexpr SceneLook ComicGreenChecks{
    .skyTop = 0xc8f0a0, .skyBottom = 0xa0e080,
    .backdrop = Backdrop::Checks, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "汗"};
inline constexpr SceneLook ComicLilacRush{
    .skyTop = 0xe8d8ff, .skyBottom = 0xe8d8ff,
    .backdrop = Backdrop::SpeedLines, .backdropInk = 0xa888e0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "呃"};
inline constexpr SceneLook ComicLemonDots{
    .skyTop = 0xfff0a0, .skyBottom = 0xffd860,
    .backdrop = Backdrop::Dots, .backdropInk = 0xffb030,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Floor, .groundColour = 0xd8a860,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "嘻嘻"};
inline constexpr SceneLook ComicSunnyDay{
    .skyTop = 0x5ac0ff, .skyBottom = 0xb8e8ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffa0, .lightX = 24, .lightY = 30,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Grass, .groundColour = 0x7ad060,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::None, .sprinkleColour = 0, .sprinkleCount = 0,
    .caption = "哼"};
inline constexpr SceneLook ComicOrangeDots{
    .skyTop = 0xffb86a, .skyBottom = 0xff8a4a,
    .backdrop = Backdrop::Halftone, .backdropInk = 0xffe0a0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 10,
    .caption = "噗"};

inline constexpr SceneLook CutePinkHearts{
    .skyTop = 0xffd6e6, .skyBottom = 0xffb8d4,
    .backdrop = Backdrop::Dots, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Hearts, .sprinkleColour = 0xff6a9a, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook CuteMintBubbles{
    .skyTop = 0xc8f4e8, .skyBottom = 0xa8e8d8,
    .backdrop = Backdrop::Stripes, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Bubbles, .sprinkleColour = 0xffffff, .sprinkleCount = 15,
    .caption = ""};
inline constexpr SceneLook CuteLilacStars{
    .skyTop = 0xe8d8ff, .skyBottom = 0xd0c0f8,
    .backdrop = Backdrop::Checks, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xfff4a0, .sprinkleCount = 15,
    .caption = ""};
inline constexpr SceneLook CuteRainbow{
    .skyTop = 0x9ad8ff, .skyBottom = 0xe8f8ff,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::Meadow, .groundColour = 0x98e080,
    .decor = Decor::Rainbow, .decorColour = 0,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 26,
    .caption = ""};
inline constexpr SceneLook CuteCandy{
    .skyTop = 0xfff0c8, .skyBottom = 0xffd8b0,
    .backdrop = Backdrop::Dots, .backdropInk = 0xffa0b0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Confetti, .sprinkleColour = 0xff8ab0, .sprinkleCount = 25,
    .caption = ""};
inline constexpr SceneLook CuteNight{
    .skyTop = 0x4a3a8a, .skyBottom = 0x8a6ac8,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Crescent, .lightColour = 0xfff8c0, .lightX = 110, .lightY = 34,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::Clouds, .decorColour = 0xd8d0ff,
    .sprinkle = Sprinkle::Stars, .sprinkleColour = 0xfff8c0, .sprinkleCount = 40,
    .caption = ""};
inline constexpr SceneLook CutePeachHearts{
    .skyTop = 0xffe0d0, .skyBottom = 0xffc8c0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Hearts, .sprinkleColour = 0xff8aa0, .sprinkleCount = 30,
    .caption = ""};
inline constexpr SceneLook CuteBubbleBlue{
    .skyTop = 0xb8e8ff, .skyBottom = 0xe0f8ff,
    .backdrop = Backdrop::Dots, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Bubbles, .sprinkleColour = 0xffffff, .sprinkleCount = 25,
    .caption = ""};
inline constexpr SceneLook CuteLemonStripes{
    .skyTop = 0xfff8b0, .skyBottom = 0xfff0a0,
    .backdrop = Backdrop::Stripes, .backdropInk = 0xffffff,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Hearts, .sprinkleColour = 0xffa0c0, .sprinkleCount = 10,
    .caption = ""};
inline constexpr SceneLook CuteFlowerGarden{
    .skyTop = 0xc8f0ff, .skyBottom = 0xffe8f4,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::Sun, .lightColour = 0xffffe0, .lightX = 112, .lightY = 30,
    .horizon = Horizon::Hills, .horizonColour = 0xb8e8a0, .horizonY = 195,
    .ground = Ground::Meadow, .groundColour = 0x98d880,
    .decor = Decor::Blossoms, .decorColour = 0xffa8c8,
    .sprinkle = Sprinkle::Petals, .sprinkleColour = 0xffc0d8, .sprinkleCount = 55,
    .caption = ""};
inline constexpr SceneLook CuteStarryPastel{
    .skyTop = 0xd8c8ff, .skyBottom = 0xffd8f0,
    .backdrop = Backdrop::Sky, .backdropInk = 0,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::Clouds, .decorColour = 0xffffff,
    .sprinkle = Sprinkle::Sparkles, .sprinkleColour = 0xffffff, .sprinkleCount = 42,
    .caption = ""};
inline constexpr SceneLook CuteStrawberry{
    .skyTop = 0xffc8d8, .skyBottom = 0xffe8f0,
    .backdrop = Backdrop::Checks, .backdropInk = 0xff7a9a,
    .light = Light::None, .lightColour = 0, .lightX = 0, .lightY = 0,
    .horizon = Horizon::None, .horizonColour = 0, .horizonY = 0,
    .ground = Ground::None, .groundColour = 0,
    .decor = Decor::None, .decorColour = 0,
    .sprinkle = Sprinkle::Hearts, .sprinkleColour = 0xff4a7a, .sprinkleCount = 34,
    .caption = ""};
// clang-format on

}  // namespace dorvane::assets::scenes
