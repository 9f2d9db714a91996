// The JSON module against two peer libraries on the same documents: a typed catalogue of some 8,500
// objects (groups of items with strings, numbers, lists and a nested vector) written and read through
// reflection, the same text read and written as a general Variant tree (and read by the engine's strict
// reader), and the same text parsed and serialised by RapidJSON (DOM) and nlohmann::json. Counters: bytes per
// second and heap allocations.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Variant.h"
#include "foundation/json/JsonConvert.h"
#include "support/CountingLoop.h"

namespace json_bench {

// Times the writing and reading of one generated JSON document through reflected structs, Variant
// trees, a strict reader and two outside libraries. MakeCatalog fills the nested structs from a
// fixed seed, and Document serialises the result once and keeps the text for the rest of the
// process. The read benchmarks parse that shared text; the tree writers parse it once outside the
// measured body, and typed writing starts from the structs themselves. Each benchmark hands its
// body to Measure, which runs the loop and then reports throughput against the size of that same
// text.
struct Position {
  float x = 0;
  float y = 0;
  float z = 0;
  REFLECT(Position, FIELD(x), FIELD(y), FIELD(z))
};

struct Item {
  int id = 0;
  std::string name;
  std::string description;
  double price = 0;
  float weight = 0;
  bool active = false;
  std::vector<std::string> tags;
  std::vector<int> scores;
  Position position;
  REFLECT(Item, FIELD(id), FIELD(name), FIELD(description), FIELD(price), FIELD(weight), FIELD(active),
          FIELD(tags), FIELD(scores), FIELD(position))
};

struct Group {
  std::string title;
  int priority = 0;
  std::vector<Item> items;
  REFLECT(Group, FIELD(title), FIELD(priority), FIELD(items))
};

struct Catalog {
  std::string name;
  int version = 0;
  std::vector<Group> groups;
  REFLECT(Catalog, FIELD(name), FIELD(version), FIELD(groups))
};

// 60 groups of 70 items: 4,200 items, each with its nested position and two lists.
Catalog MakeCatalog() {
  // The fixed seed gives each call the same sequence of draws, so runs can be compared. Adding or
  // removing a draw anywhere below shifts every value after it.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // Unsigned overflow wraps modulo 2^32, which is the modulus this generator relies on.
    seed = seed * 1664525u + 1013904223u;
    // Multiplier and increment are both odd, so the lowest bit of the seed simply alternates;
    // dropping the low 8 bits keeps that pattern out of small remainders such as next() % 2.
    return seed >> 8;
  };
  static const char* const kWords[] = {"red",   "quick", "heavy", "small", "round", "metal",
                                       "glass", "soft",  "tall",  "wide",  "old",   "bright"};
  Catalog catalog;
  catalog.name = "Benchmark catalogue";
  catalog.version = 3;
  for (int g = 0; g < 60; ++g) {
    // The reference stays valid for the whole pass: groups does not grow again until the next one,
    // and growing group.items does not move the group.
    Group& group = catalog.groups.emplace_back();
    group.title = "Group " + std::to_string(g);
    group.priority = static_cast<int>(next() % 10);
    for (int i = 0; i < 70; ++i) {
      Item& item = group.items.emplace_back();
      // Ids stay unique because a group has fewer than 1,000 items: group 2, item 5 gets 2005.
      item.id = g * 1000 + i;
      item.name = std::string("item-") + kWords[next() % 12] + "-" + std::to_string(item.id);
      // The embedded quotes must be escaped on writing and unescaped on reading, so every
      // description takes the slower string path.
      item.description = std::string("A ") + kWords[next() % 12] + " and " + kWords[next() % 12] +
                         " thing, \"boxed\" for shelf " + std::to_string(next() % 100);
      // Two-decimal prices from 0 to 999.99 mostly have no exact binary form, whereas the weights
      // below are multiples of 1/8, up to 499.875, and are exact.
      item.price = static_cast<double>(next() % 100000) / 100.0;
      item.weight = static_cast<float>(next() % 4000) / 8.0f;
      item.active = next() % 2 == 0;
      // The tag count, 0 to 3, is drawn once in the initialiser; in the loop condition it would be
      // drawn again on each pass. Zero leaves an empty list in the document.
      for (int t = 0, n = static_cast<int>(next() % 4); t < n; ++t)
        item.tags.push_back(kWords[next() % 12]);
      // The cast to int comes before the subtraction, so a draw of 50 becomes -150 instead of
      // wrapping as unsigned. Scores run from -200 to 799.
      for (int s = 0; s < 5; ++s)
        item.scores.push_back(static_cast<int>(next() % 1000) - 200);
      // A braced list is evaluated left to right, so x, y and z take their draws in that order.
      item.position = {static_cast<float>(next() % 1000) * 0.25f, static_cast<float>(next() % 1000) * 0.5f,
                       static_cast<float>(next() % 1000) * 0.1f};
    }
  }
  return catalog;
}

const std::string& Document() {
  // Built on the first call, then shared by reference; callers must call it outside their measured
  // body, or the first one would also time the catalogue and its serialisation.
  static const std::string text = tapfit::JsonConvert::SerializeObject(MakeCatalog());
  return text;
}

// Times `body` per document and counts its allocations.
template <class Body>
void Measure(benchmark::State& state, Body&& body) {
  bench::CountingLoop(state, "allocs/op", body);
  // Every benchmark is credited with the size of this one text, even where a writer's own output
  // has another length, so the rates compare time spent on the same content. It is read after the
  // loop, when iterations() holds the final count.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}

// --- Ours

void BM_JsonTypedWrite_Ours(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const Catalog catalog = MakeCatalog();
  Measure(state, [&] {
    std::string text = tapfit::JsonConvert::SerializeObject(catalog);
    // Keeps the result observable so the optimiser cannot drop the work. The string is destroyed
    // inside the body, so its release is timed too.
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_JsonTypedWrite_Ours)->Unit(benchmark::kMicrosecond);

void BM_JsonTypedRead_Ours(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::string& text = Document();
  Measure(state, [&] {
    auto catalog = tapfit::JsonConvert::DeserializeObject<Catalog>(text);
    benchmark::DoNotOptimize(catalog);
  });
}
BENCHMARK(BM_JsonTypedRead_Ours)->Unit(benchmark::kMicrosecond);

void BM_JsonGenericWrite_Ours(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  // The tree is parsed before the loop, leaving only serialisation in the measured body.
  const engine::Variant tree =
      tapfit::JsonConvert::DeserializeObject(Document(), tapfit::JSONParser::objectType());
  Measure(state, [&] {
    std::string text = tapfit::JsonConvert::SerializeObject(tree);
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_JsonGenericWrite_Ours)->Unit(benchmark::kMicrosecond);

void BM_JsonGenericRead_Ours(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::string& text = Document();
  Measure(state, [&] {
    engine::Variant tree = tapfit::JsonConvert::DeserializeObject(text, tapfit::JSONParser::objectType());
    benchmark::DoNotOptimize(tree);
  });
}
BENCHMARK(BM_JsonGenericRead_Ours)->Unit(benchmark::kMicrosecond);

// The engine's strict reader, which the asset files go through.
void BM_JsonStrictRead_Ours(benchmark::State& state) {
  const std::string& text = Document();
  Measure(state, [&] {
    engine::Variant tree = engine::JsonReader::Parse(text);
    benchmark::DoNotOptimize(tree);
  });
}
BENCHMARK(BM_JsonStrictRead_Ours)->Unit(benchmark::kMicrosecond);

// --- RapidJSON, DOM (its allocator calls malloc, which the counter sees)

void BM_JsonRead_RapidJson(benchmark::State& state) {
  const std::string& text = Document();
  Measure(state, [&] {
    // A new document for each parse means a new allocator, so no pass reuses memory from the one
    // before, and freeing it is part of the cost.
    rapidjson::Document document;
    // This form of Parse does not work in situ: it leaves the shared text unmodified for the other
    // benchmarks.
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
  });
}
BENCHMARK(BM_JsonRead_RapidJson)->Unit(benchmark::kMicrosecond);

void BM_JsonWrite_RapidJson(benchmark::State& state) {
  rapidjson::Document document;
  document.Parse(Document().data(), Document().size());
  Measure(state, [&] {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // Accept walks the DOM and sends each value to the writer as an event; the buffer starts empty
    // on each pass, so its growth is counted.
    document.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
  });
}
BENCHMARK(BM_JsonWrite_RapidJson)->Unit(benchmark::kMicrosecond);

// --- nlohmann::json

void BM_JsonRead_Nlohmann(benchmark::State& state) {
  const std::string& text = Document();
  Measure(state, [&] {
    nlohmann::json document = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(document.is_object());
  });
}
BENCHMARK(BM_JsonRead_Nlohmann)->Unit(benchmark::kMicrosecond);

void BM_JsonWrite_Nlohmann(benchmark::State& state) {
  const nlohmann::json document = nlohmann::json::parse(Document());
  Measure(state, [&] {
    // Without an indent argument dump() writes compact text. The default object type keeps its
    // keys sorted, so members come out in alphabetical order, not in the order of the structs.
    std::string text = document.dump();
    benchmark::DoNotOptimize(text.data());
  });
}
BENCHMARK(BM_JsonWrite_Nlohmann)->Unit(benchmark::kMicrosecond);

}  // namespace json_bench
