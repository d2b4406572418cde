/*
 * Ties the physics components to the names and fields that scene data uses for them. Each add()
 * names a type and the chained field() calls bind its members, while readField turns the text of a
 * body type into its enum value.
 */
#include "engine/physics/PhysicsComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// The field reader for body types; the registry finds it by argument type.
static std::string readField(const nlohmann::json& v, Rigidbody2D::BodyType& out) {
    // Anything but a string becomes empty text, which matches no name and ends in the error below.
    // On an error out keeps its earlier value.
    const std::string text = v.is_string() ? v.get<std::string>() : std::string();
    if (text == "Dynamic")
        out = Rigidbody2D::BodyType::Dynamic;
    else if (text == "Kinematic")
        out = Rigidbody2D::BodyType::Kinematic;
    else if (text == "Static")
        out = Rigidbody2D::BodyType::Static;
    else
        return "expected \"Dynamic\", \"Kinematic\" or \"Static\"";
    return {};
}

// The quoted names are what scenes refer to, so renaming a C++ member must leave its string alone.
// A new member stays out of reach of scenes until it gets a field() here.
void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider2D>("BoxCollider2D")
        .field("offset", &BoxCollider2D::offset)
        .field("size", &BoxCollider2D::size)
        .field("isTrigger", &BoxCollider2D::isTrigger);
    registry.add<PolygonCollider2D>("PolygonCollider2D")
        .field("offset", &PolygonCollider2D::offset)
        .field("points", &PolygonCollider2D::points)
        .field("isTrigger", &PolygonCollider2D::isTrigger);
    registry.add<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("centerOfMass", &Rigidbody2D::centerOfMass);
    registry.add<HingeJoint2D>("HingeJoint2D")
        .field("connectedBody", &HingeJoint2D::connectedBody)
        .field("anchor", &HingeJoint2D::anchor)
        .field("connectedAnchor", &HingeJoint2D::connectedAnchor)
        .field("useLimits", &HingeJoint2D::useLimits)
        .field("lowerAngle", &HingeJoint2D::lowerAngle)
        .field("upperAngle", &HingeJoint2D::upperAngle);
}

}  // namespace engine
