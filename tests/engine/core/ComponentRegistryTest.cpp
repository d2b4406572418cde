/*
 * Registers small made-up component types, rightly and wrongly, and checks what the registry
 * keeps. A faulty registration does not stop the program on the spot: it is noted in faults(), and
 * only requireNoFaults() ends the process over it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"

using namespace engine;

namespace {

struct Pig : Component {
    int weight = 0;
};
struct Duck : Component {
    int feathers = 0;
};
struct Piglet : Pig {
    bool asleep = false;
};

using Texts = std::vector<std::string>;

Texts fieldNames(const ComponentRegistry& registry, const char* type) {
    Texts names;
    // The result of find() is used unchecked, so the type must be registered.
    for (const auto& f : registry.find(type)->fields) names.push_back(f.name);
    return names;
}

TEST(ComponentRegistryTest, KeepsTheFirstOfTwoTypesUnderOneName) {
    ComponentRegistry registry;
    registry.add<Pig>("Animal").field("weight", &Pig::weight);
    // The refused add() can still be chained, and its field must not end up on the Pig entry.
    registry.add<Duck>("Animal").field("feathers", &Duck::feathers);

    EXPECT_NE(dynamic_cast<Pig*>(registry.find("Animal")->create().get()), nullptr);
    EXPECT_EQ(fieldNames(registry, "Animal"), Texts{"weight"});
    EXPECT_EQ(registry.faults(), Texts{"component type \"Animal\" is registered twice"});
}

TEST(ComponentRegistryTest, TakesFieldsOnlyFromABaseRegisteredBefore) {
    ComponentRegistry registry;
    // Fields are taken over at the moment of the call, so registering "Pig" on the next line comes
    // too late for this type.
    registry.add<Piglet>("EarlyPiglet").fieldsOf("Pig").field("asleep", &Piglet::asleep);
    registry.add<Pig>("Pig").field("weight", &Pig::weight);
    registry.add<Piglet>("Piglet").fieldsOf("Pig").field("asleep", &Piglet::asleep);

    EXPECT_EQ(fieldNames(registry, "Piglet"), (Texts{"weight", "asleep"}));
    EXPECT_EQ(fieldNames(registry, "EarlyPiglet"), Texts{"asleep"});
    EXPECT_EQ(registry.faults(),
              Texts{"component type \"EarlyPiglet\" takes the fields of \"Pig\", "
                    "which is not registered yet"});
}

TEST(ComponentRegistryDeathTest, StartUpRefusesToGoOnAfterAFaultyRegistration) {
    ComponentRegistry registry;
    registry.add<Pig>("Animal");
    registry.requireNoFaults();  // nothing wrong: returns
    registry.add<Duck>("Animal");
    // The statement runs in a child process, so this one survives. The text is a regular
    // expression, hence the escaped brackets.
    EXPECT_DEATH(registry.requireNoFaults(),
                 "\\[error\\] cannot start: component type \"Animal\" is registered twice");
}

}  // namespace
