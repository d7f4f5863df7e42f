#include "thumbnail_table.h"

#include "figure_looks.h"
#include "scene_looks.h"

namespace dorvane::assets {

using namespace scenes;
using namespace figures;

const std::array<ThumbnailPicture, 60>& ThumbnailTable() {
    // index 0 is 图片框1; the seed feeds the scattered details of the scene
    static const std::array<ThumbnailPicture, 60> rows{{
        // 意境1
        {139, 225, 17'152, SunsetSea, WhiteSundress, 101},
        {138, 226, 18'014, MoonlitLake, MoonPrincess, 102},
        {137, 223, 12'992, BlossomDay, BlossomKimono, 103},
        {139, 222, 9'770, SnowyEvening, WinterBeret, 104},
        {139, 223, 5'576, AuroraNight, AuroraMage, 105},
        {136, 233, 7'691, RainbowMeadow, MeadowPicnic, 106},
        {136, 222, 7'443, AutumnPark, AutumnSweater, 107},
        {136, 223, 7'993, FireflyDusk, FireflyYukata, 108},
        {136, 223, 10'055, LanternFestival, FestivalKimono, 109},
        {141, 224, 16'150, BeachNoon, BeachShorts, 110},
        {138, 225, 4'156, StarryNight, StarGazer, 111},
        {139, 225, 9'749, LavenderDusk, LavenderParasol, 112},
        // 意境2; its first picture is the same as the last of 意境1
        {139, 225, 9'749, LavenderDusk, LavenderParasol, 112},
        {138, 224, 9'012, BambooGrove, BambooHanfu, 114},
        {139, 225, 7'709, RainyCity, RainyDay, 115},
        {138, 225, 10'729, MountainDawn, DawnSailor, 116},
        {138, 220, 6'920, NightShore, SeasideAngel, 117},
        {132, 221, 8'593, SakuraNight, SakuraUmbrella, 118},
        {136, 221, 4'702, SnowDay, SnowBoy, 119},
        {137, 222, 9'525, WheatField, HarvestGirl, 120},
        {132, 219, 11'834, CloudSea, CloudFairy, 121},
        {135, 222, 8'054, MistyLake, LakeMaiden, 122},
        {136, 221, 14'341, MilkyWay, StarWitch, 123},
        {136, 211, 8'387, SpringGarden, GardenBalloon, 124},
        // 意境3
        {138, 225, 14'090, TropicalSunset, IslandMaxi, 125},
        {136, 223, 10'248, WinterLanterns, WinterCoat, 126},
        {141, 224, 11'774, Moonrise, MoonlitGown, 127},
        {136, 221, 6'713, PastelClouds, PastelAngel, 128},
        {136, 221, 10'380, MapleValley, MapleKimono, 129},
        {138, 224, 11'242, SummerNight, SummerYukata, 130},
        {141, 228, 10'162, SunflowerHill, SunflowerGirl, 131},
        {136, 223, 8'432, SunsetSkyline, CitySuit, 132},
        {137, 225, 2'280, QuietDusk, QuietWhite, 133},
        {139, 223, 10'481, PlumSnow, PlumParasol, 134},
        {139, 225, 15'509, StarlitSea, StarSailor, 135},
        {139, 226, 9'794, MistyRiver, RiverHanfu, 136},
        // 恶搞
        {139, 226, 5'515, ComicSkyRays, ChickSuit, 137},
        {138, 226, 6'180, ComicPinkDots, DiscoStar, 138},
        {132, 224, 2'920, ComicRush, FishShock, 139},
        {134, 221, 3'083, ComicDizzy, CoolShades, 140},
        {137, 199, 6'105, ComicStage, PartyUncle, 141},
        {137, 218, 9'979, ComicRedRays, ClownTutu, 142},
        {135, 225, 10'063, ComicBlueDots, BunnyNerd, 143},
        {112, 185, 7'371, ComicGreenChecks, HomeHero, 144},
        {140, 225, 5'217, ComicLilacRush, SleepyPajamas, 145},
        {148, 225, 9'721, ComicLemonDots, OopsWitch, 146},
        {136, 222, 10'746, ComicSunnyDay, AlienVisitor, 147},
        {131, 214, 6'214, ComicOrangeDots, BananaFarmer, 148},
        // 可爱
        {141, 226, 13'160, CutePinkHearts, KittenTutu, 149},
        {125, 188, 8'259, CuteMintBubbles, BunnyHoodie, 150},
        {145, 188, 8'030, CuteLilacStars, BearOnesie, 151},
        {141, 229, 11'709, CuteRainbow, RibbonBalloon, 152},
        {143, 220, 9'054, CuteCandy, OdangoSailor, 153},
        {153, 211, 8'036, CuteNight, DozyAngel, 154},
        {159, 200, 7'835, CutePeachHearts, HeartSkirt, 155},
        {154, 250, 12'020, CuteBubbleBlue, BubbleFairy, 156},
        {135, 197, 6'820, CuteLemonStripes, LemonBeret, 157},
        {136, 223, 19'316, CuteFlowerGarden, FlowerPrincess, 158},
        {139, 231, 13'306, CuteStarryPastel, StarlightTutu, 159},
        {136, 225, 14'262, CuteStrawberry, BlackKitten, 160},
    }};
    return rows;
}

}  // namespace dorvane::assets
