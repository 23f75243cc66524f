/*
 * Reads a YAML file of named sound recipes into Recipe values, from top to bottom, so that a
 * recipe can build on one above it. Recipes and layers are both read through Fields, which falls
 * back to the value already in the struct and remembers the keys it was asked for. RejectOthers
 * must therefore come after the last read, or a valid field would count as unknown. Faults travel
 * up as exceptions, and ReadRecipes puts the recipe's name in front.
 */
#include "recipe.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>

#include "synth.h"

namespace {

const std::map<std::string, Timbre> kTimbres = {
    {"sine", Timbre::Sine},   {"triangle", Timbre::Triangle}, {"saw", Timbre::Saw},   {"square", Timbre::Square},
    {"noise", Timbre::Noise}, {"crackle", Timbre::Crackle},   {"bell", Timbre::Bell}, {"metal", Timbre::Metal},
    {"wood", Timbre::Wood},   {"pluck", Timbre::Pluck}};

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

/// Reads the fields of one YAML map and notices those that nobody asked for.
class Fields {
 public:
  explicit Fields(YAML::Node node) : node_(node) { Require(node.IsMap(), "expected a map of fields"); }

  template <class T>
  T Get(const std::string& key, T fallback) {
    // Noted even if the key is absent or its value is bad.
    asked_.insert(key);
    try {
      return node_[key] ? node_[key].as<T>() : fallback;
    } catch (const YAML::Exception&) {
      throw std::runtime_error(fmt::format("bad value for '{}'", key));
    }
  }
  float Amount(const std::string& key, float fallback) {
    const float amount = Get(key, fallback);
    // NaN fails this comparison too.
    Require(amount >= 0, fmt::format("'{}' must not be negative", key));
    return amount;
  }
  // A single number becomes a glide of one value, so "hz: 440" and "hz: [440]" mean the same. An
  // empty list passes the check, which is why ReadLayer tests `hz` for emptiness itself.
  Glide Frequencies(const std::string& key, const Glide& fallback = {}) {
    const Glide glide = node_[key] && node_[key].IsScalar() ? Glide{Get(key, 0.f)} : Get(key, fallback);
    Require(std::ranges::all_of(glide, [](float hz) { return hz > 0; }), fmt::format("'{}' must be above 0", key));
    return glide;
  }
  Wobble WobbleOf(const std::string& key) {
    // The value must be a list of exactly two numbers, rate and then depth.
    const auto [rate, depth] = Get(key, std::pair(0.f, 0.f));
    return {rate, depth};
  }
  void RejectOthers() const {
    for (const auto& field : node_) {
      Require(asked_.contains(field.first.Scalar()), fmt::format("unknown field '{}'", field.first.Scalar()));
    }
  }

 private:
  const YAML::Node node_;
  std::set<std::string> asked_;
};

Layer ReadLayer(const YAML::Node& node) {
  Fields fields(node);
  Layer layer;
  const auto wave = fields.Get<std::string>("wave", "sine");
  Require(kTimbres.contains(wave), fmt::format("unknown wave '{}'", wave));
  layer.wave = kTimbres.at(wave);
  // The pointers lead into `layer`, so its defaults serve as fallbacks and are overwritten in
  // place.
  for (auto [key, amount] : {std::pair{"at", &layer.at},
                             {"time", &layer.time},
                             {"gain", &layer.gain},
                             {"attack", &layer.attack},
                             {"decay", &layer.decay},
                             {"q", &layer.q},
                             {"every", &layer.every},
                             {"fade", &layer.fade},
                             {"scatter", &layer.scatter}}) {
    *amount = fields.Amount(key, *amount);
  }
  for (auto [key, glide] :
       {std::pair{"hz", &layer.hz}, {"low", &layer.low}, {"high", &layer.high}, {"band", &layer.band}}) {
    *glide = fields.Frequencies(key, *glide);
  }
  layer.vowels = fields.Get("vowels", layer.vowels);
  layer.vibrato = fields.WobbleOf("vibrato");
  layer.tremolo = fields.WobbleOf("tremolo");
  // Without `notes`, "repeat: 3" gives three zeros, which are three strikes at the same pitch.
  // `repeat` is read even if `notes` is there, so it is not rejected as unknown, but then it has
  // no effect.
  layer.notes = fields.Get("notes", std::vector<float>(size_t(fields.Amount("repeat", 1))));
  fields.RejectOthers();
  Require(layer.time > 0 && layer.q > 0 && !layer.hz.empty(), "'time', 'q' and 'hz' must be above 0");
  Require(std::ranges::all_of(layer.vowels, IsVowel), fmt::format("unknown vowel in '{}'", layer.vowels));
  return layer;
}

// Multiplies the frequencies by `pitch` and the times by `stretch`: with 2 and 0.5, a tone of 440
// Hz for 0.2 seconds becomes 880 Hz for 0.1. The other fields, such as `decay`, the wobbles and
// the notes, stay as they are.
void Vary(Layer& layer, float pitch, float stretch) {
  for (Glide* glide : {&layer.hz, &layer.low, &layer.high, &layer.band}) {
    for (float& hz : *glide) hz *= pitch;
  }
  for (float* seconds : {&layer.at, &layer.time, &layer.attack, &layer.every}) *seconds *= stretch;
}

Recipe ReadRecipe(const YAML::Node& node, const std::vector<Recipe>& earlier) {
  Fields fields(node);
  Recipe recipe;
  if (const auto like = fields.Get<std::string>("like", ""); !like.empty()) {
    const auto base = std::ranges::find(earlier, like, &Recipe::name);
    Require(base != earlier.end(), fmt::format("no recipe '{}' above it", like));
    recipe = *base;
    // Asked for only beside `like`, so in a recipe without it these two are unknown fields.
    const float pitch = fields.Amount("pitch", 1), stretch = fields.Amount("stretch", 1);
    // Runs before the recipe's own layers are added, so they are not varied.
    for (Layer& layer : recipe.layers) Vary(layer, pitch, stretch);
  }
  // Appends to the source copied from the base. An edit to the base thus changes the source of its
  // heirs too, and with it the key of their cached clips.
  recipe.source += YAML::Dump(node);
  // The level may be negative, as its default is, so it does not go through Amount.
  recipe.level = fields.Get("level", recipe.level);
  recipe.room = fields.Amount("room", recipe.room);
  recipe.lead = fields.Amount("lead", recipe.lead);
  recipe.loop = fields.Amount("loop", recipe.loop);
  // Adds to the inherited layers and does not replace them.
  for (const auto& layer : fields.Get("layers", std::vector<YAML::Node>())) recipe.layers.push_back(ReadLayer(layer));
  fields.RejectOthers();
  return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
  std::vector<Recipe> recipes;
  for (const auto& entry : YAML::LoadFile(file)) {
    const auto name = entry.first.as<std::string>();
    try {
      // The name becomes a file name, and a '/' would put the clip in another folder.
      Require(name.find('/') == name.npos, "a name cannot hold a '/'");
      // Passes just the recipes read so far, so `like` cannot go round in a circle.
      recipes.push_back(ReadRecipe(entry.second, recipes));
      // Set after reading, because `like` copies the name of the base as well.
      recipes.back().name = name;
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
  }
  return recipes;
}
