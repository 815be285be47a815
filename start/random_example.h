#pragma once
// Help > "&E. 示例 (随机)": fills the open house, in its present shape, with a
// random but plausible example, then recomputes it. The values are drawn
// first, in a fixed order, into an ExampleHouse; the house is then written
// region by region.

#include "core/house_layout.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace start {

// Uniform whole numbers, the same sequence for the same seed on every machine.
class ExampleRandom {
public:
    explicit ExampleRandom(std::uint32_t seed) : engine_(seed) {}
    // One number drawn uniformly from lo to hi inclusive.
    int draw(int lo, int hi);

private:
    std::mt19937 engine_;
};

// Marks of a roof pair.
enum class RoofMark { None, Positive, Negative };

// Every input text of an example house, indexed from 0 (requirement j at j - 1).
struct ExampleHouse {
    struct Customer {
        std::string name, importance;
        std::vector<std::string> ratings; // competitor A, [B,] own company, customer target
        std::string salesPoint;
    };
    struct Technical {
        std::string name, direction;
        std::vector<std::string> ratings; // competitor A, [B,] own company
        std::string target;
    };
    std::vector<Customer> customers;
    std::vector<Technical> technicals;
    // Labels 22 to 24 (22 and 23 in a one-competitor house).
    std::vector<std::string> competitorNames;
    // relations[j - 1][k - 1]: "1", "3", "9" or empty.
    std::vector<std::vector<std::string>> relations;
    // By roof slot, from slot 1.
    std::vector<RoofMark> roof;
};

// Draws an example for the layout: the customer rows, then the technical
// columns, the relationship columns and the roof slots, each in its order.
ExampleHouse DrawExampleHouse(const core::HouseLayout& layout, bool english, ExampleRandom& random);

// The Selected handler of the menu item: asks to save a modified document
// first (Cancel, or a save that does not happen, leaves everything as it was).
void ShowRandomExample();
// Writes a fresh example into the house and starts its recomputation.
void FillRandomExample();

// The seed of every following example; nullopt = seeded from the clock.
void SetExampleSeedForTesting(std::optional<std::uint32_t> seed);

} // namespace start
