/*
 * Lists the objects, animations, skins and clips that the farm yard's scripts use, as plain data
 * for ContentCheck. Needs tie names to one object and go through checkNeed, while the object and
 * clip lists are checked for existence alone. An object may have several needs; each is checked by
 * itself, so together they add up. Numbered names are built in loops, and their bounds decide how
 * many objects or names the content must hold.
 */
#include "tests/content/FarmYardCast.h"

namespace content_check {

namespace {
// num("farm_sunflower_", 2, "_ontouch") gives "farm_sunflower_2_ontouch". Numbers are not padded,
// so the tenth mole is "farm_mole_sprite_10".
std::string num(const std::string& prefix, int n, const std::string& suffix = {}) {
    return prefix + std::to_string(n) + suffix;
}

// A house-like object changes dress at night: its skeleton object's name c gives the idle and
// touch animations c + "_idle_loop", c + "_ontouch", c + "_night_ontouch" (and for the cats
// c + "_night_idle_loop"), which are also its touch sounds.
Need houseLike(const std::string& object, const std::string& c, bool cat) {
    // For "farm_door" this asks for three animations, two skins and two sounds. The idle loop is
    // wanted as an animation only, and the sound folder stays unset, so it follows from the object
    // carrying the skeleton.
    Need n{object,
           {c + "_idle_loop", c + "_ontouch", c + "_night_ontouch"},
           {"day", "night"},
           {c + "_ontouch", c + "_night_ontouch"}};
    // House and door have no such entry, so a night idle loop is not asked of them.
    if (cat) n.animations.push_back(c + "_night_idle_loop");
    return n;
}
}  // namespace

// An entry reads object, animations, skins, sounds, sound folder; empty braces hold the place of a
// list that is not needed, and a bare name, as for the parrot, asks only that the object exists.
// The door is listed twice, once for its day and night skins and once for "robot". Its night touch
// is in both entries, so a gap there is reported twice.
std::vector<Need> farmYardCast() {
    std::vector<Need> cast = {
        // Donkey, apple tree and hay tractor.
        {"farm_donkey_sprite",
         {"farm_donkey_bray", "farm_donkey_kick", "farm_donkey_hay"},
         {},
         {"farm_donkey_bray", "farm_donkey_kick"}},
        {"farm_tractor_sprite",
         {"farm_tractor_ontouch_ipad", "farm_tractor_ontouch_iphone", "farm_tractor_return"},
         {},
         {"farm_tractor_ontouch_withDonkey", "farm_tractor_return"}},
        // Farmer, patches, watering can and deer.
        {"farm_farmer_sprite",
         {"farm_farmer_ontouch_patch", "farm_farmer_ontouch_deer", "farm_farmer_harvest",
          "farm_farmer_return"},
         {},
         {"farm_farmer_ontouch_patch", "farm_farmer_return", "farm_farmer_harvest"}},
        {"farm_watering_can_sprite",
         {"farm_watering_can_up", "farm_watering_can_down", "farm_watering_can_water_loop"},
         {},
         {"farm_watering_can_up", "farm_watering_can_down", "farm_watering_Loop"}},
        {"farm_patch_carrots_sprite",
         {"farm_patch_carrots_appear", "farm_patch_carrots_visible", "farm_patch_carrots_harvest",
          "farm_patch_carrots_hide"},
         {},
         {"farm_patch_carrots_appear"}},
        {"farm_patch_lettuce_sprite",
         {"farm_patch_lettuce_appear", "farm_patch_lettuce_visible", "farm_patch_lettuce_harvest",
          "farm_patch_lettuce_hide"},
         {},
         {"farm_patch_lettuce_appear"}},
        {"farm_deer_sprite",
         {"farm_deer_ontouch_feed", "farm_deer_ontouch_lonely"},
         {},
         {"2_deer_gras", "1_deer_lonely"}},
        // Grandmother and chicks.
        {"farm_grandma_sprite",
         {"farm_grandma_idle_loop_1", "farm_grandma_idle_loop_3", "farm_grandma_idle_special_1",
          "farm_grandma_ontouch_2", "farm_grandma_ontouch_4", "farm_grandma_ontouch_6",
          "farm_grandma_return", "farm_grandma_rewind"},
         {},
         {"farm_grandma_ontouch_2", "farm_grandma_ontouch_4+6", "farm_grandma_idle_loop",
          "farm_grandma_return", "farm_grandma_rewind"}},
        {"farm_chick_group_sprite", {"farm_chick_group_grandma_return"}},
        // Sheep's shower and the pig.
        {"farm_sheep_sprite",
         {"farm_sheep_ontouch_warm", "farm_sheep_ontouch_cold"},
         {},
         {"farm_sheep_ontouch_warm", "farm_sheep_ontouch_cold"}},
        {"farm_pig_sprite",
         {"farm_pig_ontouch_warm", "farm_pig_ontouch_cold", "farm_pig_ontouch_lookup"}},
        // Day and night.
        {"farm_sun_sprite",
         {"farm_sun_ontouch_switch", "farm_sun_switch_back", "farm_sun_idle_loop",
          "farm_sun_idle_loop_off"},
         {},
         {"farm_sun_ontouch_switch", "farm_sun_switch_back"}},
        houseLike("farm_house_sprite", "farm_house", false),
        houseLike("farm_door_sprite", "farm_door", false),
        houseLike("farm_cat_sprite", "farm_cat", true),
        houseLike("farm_cat_orange_sprite", "farm_cat_orange", true),
        houseLike("farm_cat_BW_sprite", "farm_cat_BW", true),
        // Sky and plants.
        {"farm_clouds_sprite",
         {"farm_clouds_moveOut", "farm_clouds_blow", "farm_clouds_moveBack"},
         {},
         {"farm_clouds_blow"}},
        {"farm_cloud_sprite", {}, {"day", "night"}},
        {"farm_bell_flower_sprite",
         {"farm_bell_flower_idle_loop", "farm_bell_flower_idle_loop_with_fly",
          "farm_bell_flower_ontouch_fly_enter", "farm_bell_flower_ontouch_fly_exit"}},
        {"farm_bee_new_sprite",
         {"farm_bee_new_ontouch_enter", "farm_bee_new_ontouch_exit"},
         {},
         {"farm_bee_new_ontouch_enter", "farm_bee_new_ontouch_exit"}},
        // Small scripts.
        {"farm_chicken_sprite",
         {"farm_chicken_ontouch", "farm_chicken_egg_roll"},
         {},
         {"farm_chicken_ontouch"}},
        {"farm_cook_sprite", {"farm_cook_ontouch"}, {}, {"farm_cook_ontouch"}},
        {"farm_chimney_sprite", {}, {}, {"farm_chimney_ontouch"}},
        {"farm_cow_sprite",
         {"farm_cow_ontouch_1_grass", "farm_cow_ontouch_2_lollipop"},
         {},
         {"farm_cow_ontouch_1_grass", "farm_cow_ontouch_2_lollipop"}},
        {"farm_girl_sprite", {"farm_girl_ontouch_1_grass", "farm_girl_ontouch_2_lollipop"}},
        {"farm_dog_sprite", {"farm_dog_and_cat_orange_jumping", "farm_dog_and_cat_BW_touching"}},
        {"farm_door_sprite", {"farm_door_sweeping", "farm_door_night_ontouch"}, {"robot"}},
        {"farm_haystack_sprite",
         {"farm_haystack_ontouch_move_forth", "farm_haystack_ontouch_move_back",
          "farm_haystack_ontouch_pitchfork", "farm_haystack_ontouch_boy"},
         {},
         {"farm_haystack_ontouch_move_forth", "farm_haystack_ontouch_move_back",
          "farm_haystack_ontouch_pitchfork", "farm_haystack_ontouch_boy"}},
        {"farm_parrot_sprite"},
        {"farm_rake_sprite",
         {"farm_rake_ontouch_fall", "farm_rake_ontouch_raise"},
         {},
         {"farm_rake_ontouch_fall", "farm_rake_ontouch_raise"}},
        {"farm_rooster_sprite",
         {"farm_rooster_crow", "farm_rooster_march"},
         {},
         {"farm_rooster_crow", "farm_rooster_march"}},
        {"farm_scarecrow_sprite",
         {"farm_scarecrow_birds", "farm_scarecrow_alone_idle_loop", "farm_scarecrow_birds_return",
          "farm_scarecrow_alone_ontouch"},
         {},
         {"farm_scarecrow_birds", "farm_scarecrow_alone_ontouch", "farm_scarecrow_birds_return"}},
        {"farm_stork_sprite",
         {"farm_stork_fly", "farm_stork_return", "farm_stork_rattle"},
         {},
         {"farm_stork_fly", "farm_stork_return", "farm_stork_rattle"}},
        {"farm_windmill_sprite", {"farm_windmill_ontouch"}, {}, {"farm_windmill_idle_loop"}},
    };
    // The cat's own touch sounds come with the dog's reactions.
    cast.push_back({"farm_cat_orange_sprite",
                    {"farm_cat_orange_jump"},
                    {},
                    {"farm_dog_and_cat_orange_jumping"}});
    // The clip bears the dog's name but is looked up in the cat's sound folder, because the need
    // is on the cat. The dog's own entry asks for the same name as an animation only.
    cast.push_back(
        {"farm_cat_BW_sprite", {"farm_cat_BW_touching_dog"}, {}, {"farm_dog_and_cat_BW_touching"}});
    // The ten moles share one folder, given here because the default would be named after each
    // mole's own skeleton object. One clip is "Sounds/FarmScene/farm_mole/farm_mole_hide"; if it
    // is missing, each mole reports it.
    for (int i = 1; i <= 10; ++i)
        cast.push_back(
            {num("farm_mole_sprite_", i),
             {"farm_mole_disappear", "farm_mole_hide", "farm_mole_hidden_idle_loop",
              "farm_mole_visible_idle_loop", "farm_mole_appear", "farm_mole_surfacing"},
             {},
             {"farm_mole_disappear", "farm_mole_hide", "farm_mole_appear", "farm_mole_surfacing"},
             "FarmScene/farm_mole"});
    // No folder is given, so each submarine's clips are looked up in the folder of its own
    // skeleton object. The clip names end in "_withHorn", unlike the animations.
    for (int i = 1; i <= 5; ++i)
        cast.push_back({num("farm_submarine_sprite_", i),
                        {"farm_submarine_submerge", "farm_submarine_underwater_idle_loop",
                         "farm_submarine_surface_idle_loop", "farm_submarine_emerge"},
                        {},
                        {"farm_submarine_submerge_withHorn", "farm_submarine_emerge_withHorn"}});
    // The touch animation is required without a clip of its own; only the cloud has both.
    for (int i = 1; i <= 3; ++i)
        cast.push_back({num("farm_windengine_sprite_", i),
                        {"farm_windengine_ontouch", "farm_windengine_cloud"},
                        {},
                        {"farm_windengine_cloud"}});
    // Here the number is in the animation names and not in the object's, so the loop fills one
    // need: 3 numbers with 2 animations each make 6.
    Need sunflower{"farm_sunflower_sprite"};
    for (int n = 1; n <= 3; ++n) {
        sunflower.animations.push_back(num("farm_sunflower_", n, "_ontouch"));
        sunflower.animations.push_back(num("farm_sunflower_", n, "_idle_loop"));
    }
    cast.push_back(sunflower);
    return cast;
}

// Kept apart from the cast because checkNeed searches only the place checked last. The test runs
// this whole list against "Prefabs/farm_apple", so a need for another template requires a build of
// that template.
std::vector<Need> farmYardTemplates() {
    Need apple{"farm_apple_sprite",
               {"farm_apple_appear", "farm_apple_move_loop", "farm_apple_drop"},
               {},
               {},
               "FarmScene/farm_apple"};
    // One appear animation goes with three clips, "farm_apple_appear_1" to "farm_apple_appear_3",
    // in the folder set above.
    for (int i = 1; i <= 3; ++i) apple.sounds.push_back(num("farm_apple_appear_", i));
    return {apple};
}

std::vector<std::string> farmYardObjects() {
    // A plain name is found at any depth, but a path starts at a root, so
    // "Night/SceneNightObjects" needs a root called "Night". Only existence is checked, not
    // position or components.
    return {"Main Camera", "SceneGameObjects", "SceneBackgroundSetup/mountains", "Night",
            "Night/SceneNightObjects", "setup_night", "fields_clouds_sprites",
            "farm_apples_sprites", "Farmer_Tutorial", "farm_eyes_sprites", "farm_zzz_sprites",
            // Scene values the scripts are wired to.
            "farm_pig_shower", "farm_shower_warm_position", "farm_shower_cold_position",
            "farm_patch_carrots_upper_left", "farm_patch_carrots_lower_right",
            "farm_patch_lettuce_upper_left", "farm_patch_lettuce_lower_right",
            "farm_apples_upper_fall_limit", "farm_apples_lower_fall_limit",
            "farm_watering_can_anchor", "farm_clouds_end_anchor", "farm_cloud_start_anchor",
            "farm_cloud_end_anchor"};
}

std::vector<std::string> farmYardClips() {
    // These are whole resource paths, since checkClip adds no "Sounds/" and no folder, unlike the
    // sounds of a need.
    return {"Sounds/General/plopp", "Sounds/BackgroundTheme/farm_nightatmo",
            "Sounds/BackgroundTheme/1_grade_durch_piano"};
}

// Bare clip names: the test puts them in a need for each child of "farm_zzz_sprites", so each
// child must have all three in its own sound folder.
std::vector<std::string> farmYardSnores() {
    std::vector<std::string> snores;
    for (int i = 1; i <= 3; ++i) snores.push_back(num("farm_snorkel_moveloop_", i));
    return snores;
}

}  // namespace content_check
