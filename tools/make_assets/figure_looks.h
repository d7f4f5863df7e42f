// The dressed figures of the sixty thumbnails: graceful dresses, kimonos and
// parasols for the scenic panels, silly get-ups for 恶搞, animal ears, bows
// and sweets for 可爱.
#pragma once

#include "looks.h"

namespace dorvane::assets::figures {

// skin tones
inline constexpr Rgb Fair = 0xffe6d5;
inline constexpr Rgb Peach = 0xffdcc4;
inline constexpr Rgb Warm = 0xf5cfae;
inline constexpr Rgb Tan = 0xe0b089;
// hair
inline constexpr Rgb Black = 0x2a2230;
inline constexpr Rgb Brown = 0x6a4030;
inline constexpr Rgb Chestnut = 0x8a4a2a;
inline constexpr Rgb Blonde = 0xf0c860;
inline constexpr Rgb Pink = 0xff9ac0;
inline constexpr Rgb Silver = 0xd8dce8;
inline constexpr Rgb Azure = 0x4a70d0;
inline constexpr Rgb Plum = 0x8a5ac8;
inline constexpr Rgb Ginger = 0xe0703a;
inline constexpr Rgb Lilac = 0xc8a8f0;
inline constexpr Rgb Mint = 0x7ad8c0;
// eyes
inline constexpr Rgb BrownEye = 0x8a5a3a;
inline constexpr Rgb BlueEye = 0x3a7ad0;
inline constexpr Rgb GreenEye = 0x3aa06a;
inline constexpr Rgb VioletEye = 0x8a4ad0;
inline constexpr Rgb RedEye = 0xd04a5a;
inline constexpr Rgb AmberEye = 0xd09a2a;

// One figure a row, every field named.
// clang-format off
inline constexpr FigureLook WhiteSundress{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xffffff,
    .accent = 0xff8a6a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xf0a080,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::SunHat, .headwearColour = 0xfff0d0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Stand};
inline constexpr FigureLook MoonPrincess{
    .skin = Fair, .hair = Silver, .eyes = VioletEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0x6a7ad8,
    .bottom = Bottom::Gown, .bottomColour = 0x6a7ad8,
    .accent = 0xe8ecff, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0xd8e0ff,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0x9ab0ff,
    .held = Held::Lantern, .heldColour = 0xffd070,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook BlossomKimono{
    .skin = Peach, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Bun,
    .top = Top::Kimono, .topColour = 0xffa8c8,
    .bottom = Bottom::Gown, .bottomColour = 0xffa8c8,
    .accent = 0xd83a6a, .pattern = Pattern::Flowers, .legs = Peach, .shoes = 0xd83a6a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xff6a9a,
    .held = Held::Fan, .heldColour = 0xff8ab0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook WinterBeret{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Bob,
    .top = Top::LongSleeve, .topColour = 0xd84a5a,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0x3a3a5a,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0x3a3040, .shoes = 0x5a3a2a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Beret, .headwearColour = 0xffffff,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Clasp};
inline constexpr FigureLook AuroraMage{
    .skin = Fair, .hair = Silver, .eyes = BlueEye, .hairStyle = Hair::Wavy,
    .top = Top::LongSleeve, .topColour = 0x4ad8c0,
    .bottom = Bottom::Gown, .bottomColour = 0x2a8ab0,
    .accent = 0xe8fff8, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0x2a8ab0,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0x8affd8,
    .held = Held::Wand, .heldColour = 0xbfffe8,
    .back = Back::Cape, .backColour = 0xe8f0ff, .pose = Pose::Hold};
inline constexpr FigureLook MeadowPicnic{
    .skin = Peach, .hair = Blonde, .eyes = GreenEye, .hairStyle = Hair::Twintails,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0x8ad0ff,
    .accent = 0xffffff, .pattern = Pattern::Checks, .legs = Peach, .shoes = 0xff7aa0,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::FlowerCrown, .headwearColour = 0xff9ac0,
    .held = Held::Bouquet, .heldColour = 0xff7aa0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook AutumnSweater{
    .skin = Warm, .hair = Chestnut, .eyes = AmberEye, .hairStyle = Hair::Long,
    .top = Top::LongSleeve, .topColour = 0xd8803a,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0x6a3a2a,
    .accent = 0xf0c080, .pattern = Pattern::Checks, .legs = 0x5a3a30, .shoes = 0x4a2a20,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Beret, .headwearColour = 0xa03a2a,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Wave};
inline constexpr FigureLook FireflyYukata{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Ponytail,
    .top = Top::Kimono, .topColour = 0x3a5ad8,
    .bottom = Bottom::Gown, .bottomColour = 0x3a5ad8,
    .accent = 0xffd04a, .pattern = Pattern::Flowers, .legs = Fair, .shoes = 0xffd04a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffffff,
    .held = Held::Lantern, .heldColour = 0xffb050,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook FestivalKimono{
    .skin = Peach, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Bun,
    .top = Top::Kimono, .topColour = 0xe8322f,
    .bottom = Bottom::Gown, .bottomColour = 0xe8322f,
    .accent = 0xf5c542, .pattern = Pattern::Flowers, .legs = Peach, .shoes = 0xf5c542,
    .expression = Expression::Wink, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xf5c542,
    .held = Held::Fan, .heldColour = 0xf5c542,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook BeachShorts{
    .skin = Tan, .hair = Ginger, .eyes = BrownEye, .hairStyle = Hair::Twintails,
    .top = Top::Tank, .topColour = 0xffe04a,
    .bottom = Bottom::Shorts, .bottomColour = 0x4ab0e8,
    .accent = 0xff6a8a, .pattern = Pattern::Plain, .legs = Tan, .shoes = 0xff6a8a,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::SunHat, .headwearColour = 0xfff4d8,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Wave};
inline constexpr FigureLook StarGazer{
    .skin = Fair, .hair = Black, .eyes = BlueEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0x3a4aa8,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0x3a4aa8,
    .accent = 0xfff4a0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x2a2a60,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Stand};
inline constexpr FigureLook LavenderParasol{
    .skin = Fair, .hair = Lilac, .eyes = VioletEye, .hairStyle = Hair::Wavy,
    .top = Top::Bodice, .topColour = 0xb88ae8,
    .bottom = Bottom::Gown, .bottomColour = 0xb88ae8,
    .accent = 0xf4e8ff, .pattern = Pattern::Flowers, .legs = Fair, .shoes = 0xf4e8ff,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::FlowerCrown, .headwearColour = 0xd8b0ff,
    .held = Held::Parasol, .heldColour = 0xfff4ff,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook BambooHanfu{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Ponytail,
    .top = Top::Kimono, .topColour = 0x6ab88a,
    .bottom = Bottom::Gown, .bottomColour = 0xe8fff0,
    .accent = 0x2a6a4a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x2a6a4a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffffff,
    .held = Held::Fan, .heldColour = 0x6ab88a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook RainyDay{
    .skin = Peach, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Bob,
    .top = Top::Hoodie, .topColour = 0xffd04a,
    .bottom = Bottom::Shorts, .bottomColour = 0x3a5a8a,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0xff5a7a, .shoes = 0xff5a7a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Umbrella, .heldColour = 0xff5a7a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook DawnSailor{
    .skin = Fair, .hair = Brown, .eyes = BlueEye, .hairStyle = Hair::Long,
    .top = Top::Sailor, .topColour = 0xffffff,
    .bottom = Bottom::MiniSkirt, .bottomColour = 0x3a5ab0,
    .accent = 0x3a5ab0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x3a2a2a,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Wave};
inline constexpr FigureLook SeasideAngel{
    .skin = Fair, .hair = Blonde, .eyes = BlueEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0xffffff,
    .bottom = Bottom::Gown, .bottomColour = 0xe8f0ff,
    .accent = 0xbcd0ff, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xffffff,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::Halo, .headwearColour = 0xffe070,
    .held = Held::None, .heldColour = 0,
    .back = Back::AngelWings, .backColour = 0xffffff, .pose = Pose::Clasp};
inline constexpr FigureLook SakuraUmbrella{
    .skin = Fair, .hair = Black, .eyes = RedEye, .hairStyle = Hair::Long,
    .top = Top::Kimono, .topColour = 0x8a3ab0,
    .bottom = Bottom::Gown, .bottomColour = 0x8a3ab0,
    .accent = 0xffc8e0, .pattern = Pattern::Flowers, .legs = Fair, .shoes = 0xffc8e0,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffc8e0,
    .held = Held::Umbrella, .heldColour = 0xe84a6a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook SnowBoy{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::LongSleeve, .topColour = 0x5ab0e8,
    .bottom = Bottom::Trousers, .bottomColour = 0x3a4a6a,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0x3a4a6a, .shoes = 0x5a3a2a,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Cheer};
inline constexpr FigureLook HarvestGirl{
    .skin = Warm, .hair = Chestnut, .eyes = AmberEye, .hairStyle = Hair::Twintails,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xd86a3a,
    .accent = 0xffe8a0, .pattern = Pattern::Dots, .legs = Warm, .shoes = 0x8a4a2a,
    .expression = Expression::Smile, .extra = FaceExtra::Freckles,
    .headwear = Headwear::SunHat, .headwearColour = 0xf8e0a0,
    .held = Held::Bouquet, .heldColour = 0xffd040,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook CloudFairy{
    .skin = Fair, .hair = Pink, .eyes = VioletEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0xffc8e0,
    .bottom = Bottom::Tutu, .bottomColour = 0xffc8e0,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xff9ac0,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0xff6aa8,
    .held = Held::Wand, .heldColour = 0xfff4a0,
    .back = Back::FairyWings, .backColour = 0xc8f0ff, .pose = Pose::Hold};
inline constexpr FigureLook LakeMaiden{
    .skin = Fair, .hair = Silver, .eyes = BlueEye, .hairStyle = Hair::Long,
    .top = Top::Blouse, .topColour = 0xe8f0ff,
    .bottom = Bottom::Gown, .bottomColour = 0x9ab8e8,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x9ab8e8,
    .expression = Expression::Sleepy, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffffff,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Clasp};
inline constexpr FigureLook StarWitch{
    .skin = Fair, .hair = Lilac, .eyes = VioletEye, .hairStyle = Hair::Bob,
    .top = Top::LongSleeve, .topColour = 0x5a4aa0,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0x2a2a5a,
    .accent = 0xfff4a0, .pattern = Pattern::Stars, .legs = 0x2a2a40, .shoes = 0x5a4aa0,
    .expression = Expression::Wink, .extra = FaceExtra::None,
    .headwear = Headwear::WitchHat, .headwearColour = 0x3a2a6a,
    .held = Held::Wand, .heldColour = 0xffd04a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook GardenBalloon{
    .skin = Peach, .hair = Chestnut, .eyes = GreenEye, .hairStyle = Hair::Twintails,
    .top = Top::Bodice, .topColour = 0xa8e890,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xa8e890,
    .accent = 0xffffff, .pattern = Pattern::Flowers, .legs = Peach, .shoes = 0xff8ab0,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Bow, .headwearColour = 0xff8ab0,
    .held = Held::Balloon, .heldColour = 0xff8ab0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook IslandMaxi{
    .skin = Tan, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Wavy,
    .top = Top::Tank, .topColour = 0xff6a5a,
    .bottom = Bottom::Gown, .bottomColour = 0xffa06a,
    .accent = 0xfff0a0, .pattern = Pattern::Flowers, .legs = Tan, .shoes = 0xff6a5a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xff3a5a,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hips};
inline constexpr FigureLook WinterCoat{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Bun,
    .top = Top::Hoodie, .topColour = 0xe84a4a,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xffffff,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0x3a3a4a, .shoes = 0x5a3a2a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Lantern, .heldColour = 0xff6a3a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook MoonlitGown{
    .skin = Fair, .hair = Azure, .eyes = BlueEye, .hairStyle = Hair::Long,
    .top = Top::Bodice, .topColour = 0x3a3a7a,
    .bottom = Bottom::Gown, .bottomColour = 0x3a3a7a,
    .accent = 0xfff4c0, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0x3a3a7a,
    .expression = Expression::Sleepy, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0xfff4c0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Clasp};
inline constexpr FigureLook PastelAngel{
    .skin = Fair, .hair = Pink, .eyes = BlueEye, .hairStyle = Hair::Bun,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::Tutu, .bottomColour = 0xb8d8ff,
    .accent = 0xffb8d0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xb8d8ff,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Halo, .headwearColour = 0xffe070,
    .held = Held::None, .heldColour = 0,
    .back = Back::AngelWings, .backColour = 0xffffff, .pose = Pose::Cheer};
inline constexpr FigureLook MapleKimono{
    .skin = Warm, .hair = Chestnut, .eyes = AmberEye, .hairStyle = Hair::Ponytail,
    .top = Top::Kimono, .topColour = 0xe86a3a,
    .bottom = Bottom::Gown, .bottomColour = 0x6a2a2a,
    .accent = 0xffd04a, .pattern = Pattern::Plain, .legs = Warm, .shoes = 0xffd04a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffd04a,
    .held = Held::Fan, .heldColour = 0xffd04a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook SummerYukata{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Bun,
    .top = Top::Kimono, .topColour = 0xffffff,
    .bottom = Bottom::Gown, .bottomColour = 0xffffff,
    .accent = 0x4a7ad8, .pattern = Pattern::Flowers, .legs = Fair, .shoes = 0xff6a8a,
    .expression = Expression::Wink, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xff6a8a,
    .held = Held::Fan, .heldColour = 0x4a7ad8,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook SunflowerGirl{
    .skin = Peach, .hair = Blonde, .eyes = AmberEye, .hairStyle = Hair::Long,
    .top = Top::Tank, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xffd040,
    .accent = 0xffffff, .pattern = Pattern::Dots, .legs = Peach, .shoes = 0xffb020,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::SunHat, .headwearColour = 0xfff0c0,
    .held = Held::Bouquet, .heldColour = 0xffd040,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook CitySuit{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::Jacket, .topColour = 0x3a3a4a,
    .bottom = Bottom::Trousers, .bottomColour = 0x3a3a4a,
    .accent = 0xd83a4a, .pattern = Pattern::Plain, .legs = 0x3a3a4a, .shoes = 0x1a1a20,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hips};
inline constexpr FigureLook QuietWhite{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Bob,
    .top = Top::Bodice, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xffffff,
    .accent = 0xf0a0b8, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xf0a0b8,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Stand};
inline constexpr FigureLook PlumParasol{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Long,
    .top = Top::Kimono, .topColour = 0xffffff,
    .bottom = Bottom::Gown, .bottomColour = 0xe83a5a,
    .accent = 0xe83a5a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xe83a5a,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xe83a5a,
    .held = Held::Parasol, .heldColour = 0xe83a5a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook StarSailor{
    .skin = Fair, .hair = Silver, .eyes = BlueEye, .hairStyle = Hair::Twintails,
    .top = Top::Sailor, .topColour = 0xffffff,
    .bottom = Bottom::Gown, .bottomColour = 0x8a9ae8,
    .accent = 0x3a4ab0, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0x3a4ab0,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0xfff4a0,
    .held = Held::Wand, .heldColour = 0xfff4a0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook RiverHanfu{
    .skin = Fair, .hair = Black, .eyes = GreenEye, .hairStyle = Hair::Long,
    .top = Top::Kimono, .topColour = 0xd8f0e8,
    .bottom = Bottom::Gown, .bottomColour = 0x6aa8a0,
    .accent = 0x2a6a6a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x2a6a6a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xffffff,
    .held = Held::Fan, .heldColour = 0xffffff,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};

inline constexpr FigureLook ChickSuit{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::Hoodie, .topColour = 0xffe04a,
    .bottom = Bottom::Shorts, .bottomColour = 0xffe04a,
    .accent = 0xff8a3a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xff8a3a,
    .expression = Expression::Derp, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Banana, .heldColour = 0xffe04a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook DiscoStar{
    .skin = Tan, .hair = 0xff5a3a, .eyes = BrownEye, .hairStyle = Hair::Afro,
    .top = Top::Jacket, .topColour = 0xffffff,
    .bottom = Bottom::Trousers, .bottomColour = 0xff5a9a,
    .accent = 0x3a3a3a, .pattern = Pattern::Plain, .legs = 0xff5a9a, .shoes = 0xffffff,
    .expression = Expression::Grin, .extra = FaceExtra::Sunglasses,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Microphone, .heldColour = 0x303038,
    .back = Back::None, .backColour = 0, .pose = Pose::Point};
inline constexpr FigureLook FishShock{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::Tank, .topColour = 0xffffff,
    .bottom = Bottom::Shorts, .bottomColour = 0x3a6ad8,
    .accent = 0x3a6ad8, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x3a3a3a,
    .expression = Expression::Shock, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Fish, .heldColour = 0x9ab8d0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook CoolShades{
    .skin = Fair, .hair = Ginger, .eyes = BrownEye, .hairStyle = Hair::Spiky,
    .top = Top::LongSleeve, .topColour = 0x3a3a3a,
    .bottom = Bottom::Trousers, .bottomColour = 0x3a3a3a,
    .accent = 0xffd040, .pattern = Pattern::Plain, .legs = 0x3a3a3a, .shoes = 0xffffff,
    .expression = Expression::Smug, .extra = FaceExtra::Sunglasses,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Hips};
inline constexpr FigureLook PartyUncle{
    .skin = Warm, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::Jacket, .topColour = 0x5a3a8a,
    .bottom = Bottom::Trousers, .bottomColour = 0x3a2a5a,
    .accent = 0xffd040, .pattern = Pattern::Plain, .legs = 0x3a2a5a, .shoes = 0x1a1a20,
    .expression = Expression::Grin, .extra = FaceExtra::Moustache,
    .headwear = Headwear::PartyHat, .headwearColour = 0x3ad0ff,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Cheer};
inline constexpr FigureLook ClownTutu{
    .skin = Fair, .hair = 0x2a2a2a, .eyes = BrownEye, .hairStyle = Hair::Afro,
    .top = Top::LongSleeve, .topColour = 0xff3a3a,
    .bottom = Bottom::Tutu, .bottomColour = 0xffa0c0,
    .accent = 0xffffff, .pattern = Pattern::Stripes, .legs = 0xffffff, .shoes = 0xff3a3a,
    .expression = Expression::Grin, .extra = FaceExtra::ClownNose,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Wave};
inline constexpr FigureLook BunnyNerd{
    .skin = Fair, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::LongSleeve, .topColour = 0x4a8ad8,
    .bottom = Bottom::Trousers, .bottomColour = 0x2a3a5a,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0x2a3a5a, .shoes = 0x3a2a2a,
    .expression = Expression::Teary, .extra = FaceExtra::Glasses,
    .headwear = Headwear::BunnyEars, .headwearColour = 0xffffff,
    .held = Held::Lollipop, .heldColour = 0xff6a9a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook HomeHero{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Spiky,
    .top = Top::Tank, .topColour = 0x3a5ad8,
    .bottom = Bottom::Shorts, .bottomColour = 0xe83a3a,
    .accent = 0xffd040, .pattern = Pattern::Plain, .legs = 0x3a5ad8, .shoes = 0xe83a3a,
    .expression = Expression::Smug, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::None, .heldColour = 0,
    .back = Back::Cape, .backColour = 0xe83a3a, .pose = Pose::Point};
inline constexpr FigureLook SleepyPajamas{
    .skin = Fair, .hair = Chestnut, .eyes = BrownEye, .hairStyle = Hair::Bob,
    .top = Top::Hoodie, .topColour = 0x9ad0a0,
    .bottom = Bottom::Trousers, .bottomColour = 0x9ad0a0,
    .accent = 0xffffff, .pattern = Pattern::Dots, .legs = 0x9ad0a0, .shoes = 0xffffff,
    .expression = Expression::Sleepy, .extra = FaceExtra::None,
    .headwear = Headwear::PartyHat, .headwearColour = 0xff8a3a,
    .held = Held::Teddy, .heldColour = 0xc8a070,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook OopsWitch{
    .skin = Fair, .hair = Mint, .eyes = GreenEye, .hairStyle = Hair::Twintails,
    .top = Top::LongSleeve, .topColour = 0x6a3aa0,
    .bottom = Bottom::Gown, .bottomColour = 0x6a3aa0,
    .accent = 0xffd040, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0x3a2a4a,
    .expression = Expression::Shock, .extra = FaceExtra::None,
    .headwear = Headwear::WitchHat, .headwearColour = 0x3a2a5a,
    .held = Held::Wand, .heldColour = 0xffd040,
    .back = Back::None, .backColour = 0, .pose = Pose::Shrug};
inline constexpr FigureLook AlienVisitor{
    .skin = Fair, .hair = Mint, .eyes = GreenEye, .hairStyle = Hair::Short,
    .top = Top::Jacket, .topColour = 0xc0c8d8,
    .bottom = Bottom::Trousers, .bottomColour = 0xc0c8d8,
    .accent = 0x7aff7a, .pattern = Pattern::Plain, .legs = 0xc0c8d8, .shoes = 0x7a8090,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Antennae, .headwearColour = 0x7aff7a,
    .held = Held::None, .heldColour = 0,
    .back = Back::None, .backColour = 0, .pose = Pose::Cheer};
inline constexpr FigureLook BananaFarmer{
    .skin = Fair, .hair = Ginger, .eyes = BrownEye, .hairStyle = Hair::Ponytail,
    .top = Top::Tank, .topColour = 0xffffff,
    .bottom = Bottom::Trousers, .bottomColour = 0x3a6ab0,
    .accent = 0xffffff, .pattern = Pattern::Checks, .legs = 0x3a6ab0, .shoes = 0x6a4a2a,
    .expression = Expression::Derp, .extra = FaceExtra::Freckles,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Banana, .heldColour = 0xffe04a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};

inline constexpr FigureLook KittenTutu{
    .skin = Fair, .hair = Pink, .eyes = BlueEye, .hairStyle = Hair::Twintails,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::Tutu, .bottomColour = 0xff9ac0,
    .accent = 0xff9ac0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xff9ac0,
    .expression = Expression::Cat, .extra = FaceExtra::None,
    .headwear = Headwear::CatEars, .headwearColour = 0xffffff,
    .held = Held::None, .heldColour = 0,
    .back = Back::Tail, .backColour = 0xffffff, .pose = Pose::Wave};
inline constexpr FigureLook BunnyHoodie{
    .skin = Fair, .hair = Blonde, .eyes = BlueEye, .hairStyle = Hair::Bob,
    .top = Top::Hoodie, .topColour = 0xfff0f8,
    .bottom = Bottom::Shorts, .bottomColour = 0xffb0d0,
    .accent = 0xffb0d0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xffb0d0,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::BunnyEars, .headwearColour = 0xfff0f4,
    .held = Held::Teddy, .heldColour = 0xd8a070,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook BearOnesie{
    .skin = Peach, .hair = Brown, .eyes = BrownEye, .hairStyle = Hair::Short,
    .top = Top::Hoodie, .topColour = 0xa07050,
    .bottom = Bottom::Trousers, .bottomColour = 0xa07050,
    .accent = 0xffe0c0, .pattern = Pattern::Plain, .legs = 0xa07050, .shoes = 0x6a4a30,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::BearEars, .headwearColour = 0xa07050,
    .held = Held::Lollipop, .heldColour = 0xff6a9a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook RibbonBalloon{
    .skin = Fair, .hair = Blonde, .eyes = BlueEye, .hairStyle = Hair::Wavy,
    .top = Top::Bodice, .topColour = 0xffb8d0,
    .bottom = Bottom::Tutu, .bottomColour = 0xffb8d0,
    .accent = 0xff5a8a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xff5a8a,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Bow, .headwearColour = 0xff5a8a,
    .held = Held::Balloon, .heldColour = 0xff5a8a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook OdangoSailor{
    .skin = Fair, .hair = Pink, .eyes = VioletEye, .hairStyle = Hair::Bun,
    .top = Top::Sailor, .topColour = 0xffffff,
    .bottom = Bottom::MiniSkirt, .bottomColour = 0xff6a9a,
    .accent = 0xff6a9a, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xff6a9a,
    .expression = Expression::Wink, .extra = FaceExtra::None,
    .headwear = Headwear::None, .headwearColour = 0,
    .held = Held::Wand, .heldColour = 0xffe04a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook DozyAngel{
    .skin = Fair, .hair = Silver, .eyes = BlueEye, .hairStyle = Hair::Bob,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::Tutu, .bottomColour = 0xd8e0ff,
    .accent = 0xffd0e0, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0xd8e0ff,
    .expression = Expression::Sleepy, .extra = FaceExtra::None,
    .headwear = Headwear::Halo, .headwearColour = 0xffe070,
    .held = Held::None, .heldColour = 0,
    .back = Back::AngelWings, .backColour = 0xffffff, .pose = Pose::Clasp};
inline constexpr FigureLook HeartSkirt{
    .skin = Peach, .hair = Chestnut, .eyes = BrownEye, .hairStyle = Hair::Long,
    .top = Top::Blouse, .topColour = 0xffffff,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xff8aa0,
    .accent = 0xffffff, .pattern = Pattern::Hearts, .legs = Peach, .shoes = 0xff6a8a,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Hairpin, .headwearColour = 0xff6a8a,
    .held = Held::Bouquet, .heldColour = 0xff6a8a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook BubbleFairy{
    .skin = Fair, .hair = Mint, .eyes = GreenEye, .hairStyle = Hair::Twintails,
    .top = Top::Bodice, .topColour = 0x8ae8d0,
    .bottom = Bottom::Tutu, .bottomColour = 0x8ae8d0,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = Fair, .shoes = 0x4ac8a8,
    .expression = Expression::Grin, .extra = FaceExtra::None,
    .headwear = Headwear::Tiara, .headwearColour = 0xb8fff0,
    .held = Held::Wand, .heldColour = 0xfff4a0,
    .back = Back::FairyWings, .backColour = 0xb8f0ff, .pose = Pose::Hold};
inline constexpr FigureLook LemonBeret{
    .skin = Fair, .hair = Black, .eyes = BrownEye, .hairStyle = Hair::Bob,
    .top = Top::Blouse, .topColour = 0xfff4c0,
    .bottom = Bottom::KneeSkirt, .bottomColour = 0xffd04a,
    .accent = 0xffffff, .pattern = Pattern::Dots, .legs = Fair, .shoes = 0xff6a6a,
    .expression = Expression::Wink, .extra = FaceExtra::None,
    .headwear = Headwear::Beret, .headwearColour = 0xff6a6a,
    .held = Held::Lollipop, .heldColour = 0xff6a6a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook FlowerPrincess{
    .skin = Fair, .hair = Pink, .eyes = VioletEye, .hairStyle = Hair::Wavy,
    .top = Top::Bodice, .topColour = 0xffd0e8,
    .bottom = Bottom::Gown, .bottomColour = 0xffd0e8,
    .accent = 0xffffff, .pattern = Pattern::Flowers, .legs = Fair, .shoes = 0xff9ac0,
    .expression = Expression::Shy, .extra = FaceExtra::None,
    .headwear = Headwear::FlowerCrown, .headwearColour = 0xff9ac0,
    .held = Held::Bouquet, .heldColour = 0xff6a9a,
    .back = Back::None, .backColour = 0, .pose = Pose::Hold};
inline constexpr FigureLook StarlightTutu{
    .skin = Fair, .hair = Lilac, .eyes = VioletEye, .hairStyle = Hair::Twintails,
    .top = Top::Bodice, .topColour = 0xd8b8ff,
    .bottom = Bottom::Tutu, .bottomColour = 0xd8b8ff,
    .accent = 0xffffff, .pattern = Pattern::Stars, .legs = Fair, .shoes = 0xb88ae8,
    .expression = Expression::Smile, .extra = FaceExtra::None,
    .headwear = Headwear::Crown, .headwearColour = 0xff6aa8,
    .held = Held::Wand, .heldColour = 0xfff4a0,
    .back = Back::None, .backColour = 0, .pose = Pose::Wave};
inline constexpr FigureLook BlackKitten{
    .skin = Fair, .hair = Black, .eyes = AmberEye, .hairStyle = Hair::Bob,
    .top = Top::Hoodie, .topColour = 0x2a2a3a,
    .bottom = Bottom::MiniSkirt, .bottomColour = 0xff8ab0,
    .accent = 0xffffff, .pattern = Pattern::Plain, .legs = 0x2a2a3a, .shoes = 0xff8ab0,
    .expression = Expression::Cat, .extra = FaceExtra::None,
    .headwear = Headwear::CatEars, .headwearColour = 0x2a2a30,
    .held = Held::Fish, .heldColour = 0xff9a6a,
    .back = Back::Tail, .backColour = 0x2a2a30, .pose = Pose::Hold};
// clang-format on

}  // namespace dorvane::assets::figures
