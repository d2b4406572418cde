/*
 * Runs a Box2D simulation for an engine's bodies, colliders and hinges, and answers point queries
 * from the colliders' own geometry. Components joining only enter a roster; their Box2D objects
 * are made, compared and rebuilt in step(). Its order matters: shapes and hinges are expressed in
 * body frames, so bodies come first, and masses follow the fixtures they derive from. After the
 * step, dynamic poses go to the transforms and are read back, so that the next step can tell
 * outside moves from its own. Box2D objects and roster members point at each other, so teardown
 * must clear both sides.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonMath.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Roster.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
constexpr float kTolerance = 1e-4f;     // shape and anchor changes smaller than this are noise
constexpr float kMinPieceArea = 1e-4f;  // thinner slivers cannot be simulated
constexpr float kMinEdge = 0.01f;       // well above the simulation's vertex welding distance
constexpr float kFallbackInertia = 1.f / 6.f;  // a unit square of mass 1
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Keeps NaN and infinity from entering the simulation, where one bad number would spread through
// contacts and joints.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
b2Vec2 toB2(Vec2 v) { return {finiteOr(v.x, 0), finiteOr(v.y, 0)}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Where a component sits among its object's components.
size_t componentIndex(const Component& c) {
    const auto& comps = c.gameObject().components();
    size_t i = 0;
    while (i < comps.size() && comps[i].get() != &c) ++i;
    // Equals the number of components when c is not among them.
    return i;
}

// Compared exactly, with no tolerance. That works because both sides of the comparison come from
// poseOf, so an untouched transform gives the same numbers again, and because poseOf removes NaN,
// which would never equal itself.
struct Pose {
    float x = 0, y = 0, angle = 0;  // angle in radians
    bool operator==(const Pose&) const = default;
};

Pose poseOf(const Transform& t) {
    const Vec3 p = t.position();
    return {finiteOr(p.x, 0), finiteOr(p.y, 0), finiteOr(t.eulerAngles().z, 0) * kDegToRad};
}

b2BodyType toB2(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        case Rigidbody2D::BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

bool close(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    // The test is written as a negated <= so that NaN counts as a difference. With the tolerance
    // of 0.0001, 1 and 1.00005 match while 1 and 1.001 do not.
    for (size_t i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) <= kTolerance)) return false;
    return true;
}

bool simulable(const std::vector<Vec2>& piece) {
    if (piece.size() < 3 || piece.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        // b needs no finite test of its own: the walk wraps round, so each point takes its turn as
        // a. The closing edge from last to first is measured too.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || (b - a).length() < kMinEdge) return false;
    }
    return true;
}
}  // namespace

// User data and Body::shapes hold plain pointers to the members below, so a member must keep its
// address for as long as it is in its roster.
struct PhysicsWorld::Sim {
    struct Shape;
    struct Body {
        explicit Body(Rigidbody2D& r) : rb(&r), alive(r) {}
        Rigidbody2D* rb;
        // Turns null once the component is gone. rb then serves only to find the member in the
        // roster and must not be read through; Shape and Hinge follow the same rule.
        Ref<Rigidbody2D> alive;
        b2Body* body = nullptr;  // its user data points back at this member
        Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic;
        float gravityScale = 1;
        Vec2 centerOfMass;
        bool massDirty = true;
        Pose written;  // the transform's pose when the simulation last wrote or read it
        std::vector<Shape*> shapes;  // the shapes on body, fixtures or not
    };
    struct Shape {
        explicit Shape(Collider2D& c) : collider(&c), alive(c) {}
        Collider2D* collider;
        Ref<Collider2D> alive;
        b2Body* body = nullptr;
        std::vector<b2Fixture*> fixtures;
        // Stored flat as x0, y0, x1, y1 and so on, the form close() compares.
        std::vector<float> outline;  // body-frame points the fixtures were made from
        bool trigger = false;
    };
    struct Hinge {
        explicit Hinge(HingeJoint2D& j) : hinge(&j), alive(j) {}
        HingeJoint2D* hinge;
        Ref<HingeJoint2D> alive;
        b2Joint* joint = nullptr;  // its user data points back at this member
        b2Body* a = nullptr;
        b2Body* b = nullptr;
        std::vector<float> key;  // anchors and limits the joint was made from
        // Set with the first warning and not reset, so a hinge lacking its body does not log at
        // every step.
        bool warned = false;
    };

    Sim() : world(b2Vec2(0, -9.81f)) {
        world.SetAllowSleeping(false);  // a body its transform moves must not sleep through it
        // The default definition gives a static body at the origin without rotation, so world
        // points can serve directly as its local anchors.
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }

    // The member behind a simulation body; none for the ground.
    static Body* bodyOf(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }
    static Hinge* hingeOf(b2Joint* j) { return reinterpret_cast<Hinge*>(j->GetUserData().pointer); }
    // Box2D recomputes a body's mass itself when fixtures with density come or go, which discards
    // the centre syncMasses had set. The flag has it set again.
    void massChanged(b2Body* b) {
        if (Body* r = bodyOf(b)) r->massDirty = true;
    }
    // Also takes the shape off its body's list, so that destroyBody does not later reach a shape
    // that has moved to another body. Calling it on a shape without a body is harmless.
    void clearFixtures(Shape& s) {
        if (s.body) {
            for (b2Fixture* f : s.fixtures) s.body->DestroyFixture(f);
            massChanged(s.body);
            if (Body* r = bodyOf(s.body)) std::erase(r->shapes, &s);
        }
        s.fixtures.clear();
        s.outline.clear();
        s.body = nullptr;
    }
    void clearJoint(Hinge& h) {
        if (h.joint) world.DestroyJoint(h.joint);
        h.joint = nullptr;
        h.a = h.b = nullptr;
    }
    void destroyBody(Body& r) {
        if (!r.body) return;
        // The simulation drops the body's fixtures and joints with it.
        for (Shape* s : r.shapes) {
            s->fixtures.clear();
            s->outline.clear();
            s->body = nullptr;
        }
        r.shapes.clear();
        // Must run before DestroyBody, as the edges live inside the joints that go with it. This
        // also reaches hinges on other objects that are connected to this body; with joint null,
        // syncHinges makes them anew.
        for (b2JointEdge* edge = r.body->GetJointList(); edge; edge = edge->next)
            if (Hinge* h = hingeOf(edge->joint)) h->joint = nullptr, h->a = h->b = nullptr;
        world.DestroyBody(r.body);
        // A component that is already gone must not be written to.
        if (r.alive) r.rb->body_ = nullptr;
        r.body = nullptr;
    }
    void addBody(Rigidbody2D& rb) {
        bodies.add(rb);
        bodiesChanged = true;
    }
    void removeBody(const Rigidbody2D& rb) {
        // The Box2D body goes first, while the member that lists its shapes still exists.
        if (Body* r = bodies.find(rb)) destroyBody(*r);
        bodies.remove(rb);
        bodiesChanged = true;
    }
    void removeShape(const Collider2D& c) {
        if (Shape* s = shapes.find(c)) clearFixtures(*s);
        shapes.remove(c);
    }
    void removeHinge(const HingeJoint2D& j) {
        if (Hinge* h = hinges.find(j)) clearJoint(*h);
        hinges.remove(j);
    }
    // Members whose component went without leaving (bodies last joined first).
    void dropDead() {
        // The dead are gathered before removal so that no roster changes while it is being walked.
        // With bodies handled first, shapes that sat on them are already detached when their own
        // turn comes.
        std::vector<const Rigidbody2D*> deadBodies;
        for (Body& r : bodies)
            if (!r.alive) deadBodies.push_back(r.rb);
        for (auto it = deadBodies.rbegin(); it != deadBodies.rend(); ++it) removeBody(**it);
        std::vector<const Collider2D*> deadShapes;
        for (Shape& s : shapes)
            if (!s.alive) deadShapes.push_back(s.collider);
        for (const Collider2D* c : deadShapes) removeShape(*c);
        std::vector<const HingeJoint2D*> deadHinges;
        for (Hinge& h : hinges)
            if (!h.alive) deadHinges.push_back(h.hinge);
        for (const HingeJoint2D* j : deadHinges) removeHinge(*j);
    }

    void indexBodies();
    Rigidbody2D* attachedBody(const Collider2D& c) const;
    void syncBodies();
    void syncShapes();
    void syncMasses();
    void syncHinges();
    void writeBack();

    b2World world;
    b2Body* ground;
    Roster<Rigidbody2D, Body> bodies;
    Roster<Collider2D, Shape> shapes;
    Roster<HingeJoint2D, Hinge> hinges;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOnObject;  // the first on each
    bool bodiesChanged = true;
};

void PhysicsWorld::Sim::syncBodies() {
    for (auto& r : bodies) {
        Rigidbody2D& rb = *r.rb;
        const Pose p = poseOf(rb.transform());
        const float gravityScale = finiteOr(rb.gravityScale, 1);
        // A new body starts from the transform's pose, at rest. Recording that pose in written
        // keeps the next step from taking it for an outside move.
        if (!r.body) {
            b2BodyDef def;
            def.type = toB2(rb.bodyType);
            def.position.Set(p.x, p.y);
            def.angle = p.angle;
            def.gravityScale = gravityScale;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
            r.body = world.CreateBody(&def);
            rb.body_ = r.body;
            r.type = rb.bodyType;
            r.gravityScale = gravityScale;
            r.written = p;
            r.massDirty = true;
            continue;
        }
        if (rb.bodyType != r.type) {
            r.body->SetType(toB2(rb.bodyType));
            r.type = rb.bodyType;
            r.massDirty = true;
        }
        if (gravityScale != r.gravityScale) {
            r.body->SetGravityScale(gravityScale);
            r.gravityScale = gravityScale;
        }
        // Velocities are zeroed so that Step does not carry these bodies away from their
        // transforms. A move is therefore a jump, which gives no speed to what the body touches.
        // The comparison is with the body's actual pose, and SetTransform is skipped when nothing
        // moved.
        if (r.type != Rigidbody2D::BodyType::Dynamic) {
            r.body->SetLinearVelocity({0, 0});
            r.body->SetAngularVelocity(0);
            const b2Vec2 at = r.body->GetPosition();
            if (at.x != p.x || at.y != p.y || r.body->GetAngle() != p.angle)
                r.body->SetTransform({p.x, p.y}, p.angle);
        } else if (!(p == r.written)) {
            // SetTransform leaves velocity alone: a body falling at 5 that a script lifts to y =
            // 10 goes on falling at 5 from there.
            r.body->SetTransform({p.x, p.y}, p.angle);  // moved by a script or a parent
        }
        r.written = p;
    }
}

// The bodies by their objects, made again after bodies joined or left: what a collider's
// attachedRigidbody() answers, without a type test of every component above every collider at
// every step. Bodies join on enable and leave on disable, so these are the enabled ones.
void PhysicsWorld::Sim::indexBodies() {
    if (!bodiesChanged) return;
    bodiesChanged = false;
    bodyOnObject.clear();
    for (Body& r : bodies) {
        // With several bodies on one object the earliest component wins, whatever order they
        // joined in: if component 3 joined first and component 1 later, the entry changes to
        // component 1.
        auto [at, added] = bodyOnObject.emplace(&r.rb->gameObject(), r.rb);
        if (!added && componentIndex(*r.rb) < componentIndex(*at->second)) at->second = r.rb;
    }
}

// The nearest object with a body wins. Parents are walked at each call, so moving a collider under
// another parent takes effect without a new index.
Rigidbody2D* PhysicsWorld::Sim::attachedBody(const Collider2D& c) const {
    if (bodyOnObject.empty()) return nullptr;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto it = bodyOnObject.find(o); it != bodyOnObject.end()) return it->second;
    return nullptr;
}

void PhysicsWorld::Sim::syncShapes() {
    indexBodies();
    if (bodyOnObject.empty()) return;  // no shape is on a body, and none can be
    for (auto& s : shapes) {
        Collider2D& c = *s.collider;
        Rigidbody2D* rb = attachedBody(c);
        b2Body* body = rb ? rb->body_ : nullptr;
        if (!body) {
            clearFixtures(s);
            continue;
        }
        // Points go from collider space through the world into the body's frame, which bakes in
        // scale. With the body at (10, 0), unrotated, a corner at (10.5, 0.5) becomes (0.5, 0.5).
        // Moving body and collider together keeps that value, so the fixtures stay; shifting or
        // scaling the collider changes it and they are rebuilt.
        const b2Transform frame = body->GetTransform();
        std::vector<Vec2> outline;
        std::vector<float> flat;
        for (Vec2 local : c.localOutline()) {
            const Vec2 w = c.transform().localToWorld(Vec3(local)).xy();
            const b2Vec2 inBody = b2MulT(frame, b2Vec2(w.x, w.y));
            outline.push_back(fromB2(inBody));
            flat.push_back(inBody.x);
            flat.push_back(inBody.y);
        }
        if (body == s.body && c.isTrigger == s.trigger && close(flat, s.outline)) continue;
        clearFixtures(s);
        s.body = body;
        // Comes after clearFixtures, which took the shape off its former body's list, so a shape
        // is listed once and on one body.
        bodyOf(body)->shapes.push_back(&s);
        // Recorded even if no piece below can be simulated, so an unchanged outline is not split
        // again at every step.
        s.outline = std::move(flat);
        s.trigger = c.isTrigger;
        // Box2D polygons must be convex and have few vertices, so one collider may need several
        // fixtures. Pieces that fail simulable() are left out and the others still collide.
        for (const auto& piece : convexPieces(outline, b2_maxPolygonVertices, kMinPieceArea)) {
            if (!simulable(piece)) continue;
            b2Vec2 points[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) points[i] = toB2(piece[i]);
            b2PolygonShape shape;
            shape.Set(points, static_cast<int32>(piece.size()));
            b2FixtureDef def;
            def.shape = &shape;
            // Mass thus equals area: a 2 by 3 box weighs 6. Sensors count towards the mass as
            // well.
            def.density = 1;
            def.isSensor = c.isTrigger;
            // CreateFixture copies the shape, so the local one may go out of scope.
            s.fixtures.push_back(body->CreateFixture(&def));
        }
        massChanged(body);
    }
}

void PhysicsWorld::Sim::syncMasses() {
    for (auto& r : bodies) {
        const Vec2 offset{finiteOr(r.rb->centerOfMass.x, 0), finiteOr(r.rb->centerOfMass.y, 0)};
        if (!r.body || (!r.massDirty && offset == r.centerOfMass)) continue;
        r.massDirty = false;
        r.centerOfMass = offset;
        // Clearing the flag for the other types loses nothing, as a change of type sets it again.
        if (r.type != Rigidbody2D::BodyType::Dynamic) continue;
        // Starting from the fixtures' own mass keeps the offset from adding up over repeated
        // calls.
        r.body->ResetMassData();
        b2MassData m;
        r.body->GetMassData(&m);
        // Box2D reports inertia about the body's origin; this takes it back to the centre of mass.
        // A unit square centred at (2, 0) has mass 1 and I = 1/6 + 4, which leaves 1/6.
        float centred = m.I - m.mass * b2Dot(m.center, m.center);
        // Without usable fixtures the body gets the mass of a unit square at its origin, so it can
        // still fall and turn.
        if (!r.body->GetFixtureList() || !(m.mass > 0) || !(centred > 0)) {
            m.mass = 1;
            m.center.SetZero();
            centred = kFallbackInertia;
        }
        b2MassData shifted = m;
        shifted.center += toB2(offset);
        // SetMassData expects inertia about the origin again. For the square at (2, 0) with an
        // offset of (1, 0) that is 1/6 + 9.
        shifted.I = centred + m.mass * b2Dot(shifted.center, shifted.center);
        // Far-off centres lose the inertia to rounding; keep the colliders' centre then.
        const bool usable = shifted.I - m.mass * b2Dot(shifted.center, shifted.center) > 0;
        // At a centre 10000 away the second term is 100000000, where neighbouring floats lie 8
        // apart, so 1/6 vanishes and the difference becomes 0. m.I is rebuilt here because the
        // fallback above may have replaced the mass and centre.
        if (!usable) m.I = centred + m.mass * b2Dot(m.center, m.center);
        r.body->SetMassData(usable ? &shifted : &m);
    }
}

void PhysicsWorld::Sim::syncHinges() {
    for (auto& h : hinges) {
        HingeJoint2D& j = *h.hinge;
        Rigidbody2D* own = nullptr;
        // Only the hinge's own object is searched, unlike for colliders, which also look through
        // their parents.
        for (const auto& c : j.gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isActiveAndEnabled()) {
                own = rb;
                break;
            }
        b2Body* b = own ? own->body_ : nullptr;
        if (!b) {
            clearJoint(h);
            if (!h.warned)
                Log::warning("HingeJoint2D on " + j.gameObject().path() +
                             " needs an enabled Rigidbody2D on its object");
            h.warned = true;
            continue;
        }
        Rigidbody2D* other = j.connectedBody.get();
        // If the other body is missing, disabled, not yet simulated or the hinge's own, the pin
        // goes to the ground and connectedAnchor is read as a world point.
        const bool connected =
            other && other->isActiveAndEnabled() && other->body_ && other->body_ != b;
        b2Body* a = connected ? other->body_ : ground;
        const Vec2 ownWorld = j.transform().localToWorld(Vec3(j.anchor)).xy();
        // A Box2D body has no scale, so the anchor passes through the world: on an unrotated
        // object scaled by 2, anchor (1, 0) lies at (2, 0) in the body's frame.
        const b2Vec2 anchorB = b2MulT(b->GetTransform(), toB2(ownWorld));
        b2Vec2 anchorA = toB2(j.connectedAnchor);
        if (connected)
            anchorA = b2MulT(a->GetTransform(),
                             toB2(other->transform().localToWorld(Vec3(j.connectedAnchor)).xy()));
        float lower = finiteOr(j.lowerAngle, 0) * kDegToRad;
        float upper = finiteOr(j.upperAngle, 0) * kDegToRad;
        // Box2D needs the lower limit first, so 30 and -30 mean the same as -30 and 30.
        if (lower > upper) std::swap(lower, upper);
        std::vector<float> key = {
            anchorA.x, anchorA.y, anchorB.x, anchorB.y, lower, upper, j.useLimits ? 1.f : 0.f};
        // An unchanged joint is kept because a new one would lose the impulses Box2D carries from
        // step to step.
        if (h.joint && h.a == a && h.b == b && close(key, h.key)) continue;
        clearJoint(h);
        // collideConnected stays at its default of false, so two bodies pinned together do not
        // collide with each other.
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorA = anchorA;
        def.localAnchorB = anchorB;
        // Box2D measures the joint as b's angle minus a's. With zero here, a body at 50 degrees
        // pinned to one at 20 stands at 30 between its limits; against the ground it is the plain
        // world rotation.
        def.referenceAngle = 0;
        def.enableLimit = j.useLimits;
        def.lowerAngle = lower;
        def.upperAngle = upper;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
        h.joint = world.CreateJoint(&def);
        h.a = a;
        h.b = b;
        h.key = std::move(key);
    }
}

// Only x, y and the rotation about z are replaced; depth and the other two angles stay as they
// are. The pose is read back from the transform rather than taken from Box2D, since the way
// through parents and degrees can round it, and the exact comparison in syncBodies would then see
// a move.
void PhysicsWorld::Sim::writeBack() {
    for (auto& r : bodies) {
        if (!r.body || r.type != Rigidbody2D::BodyType::Dynamic) continue;
        Transform& t = r.rb->transform();
        const b2Vec2 p = r.body->GetPosition();
        t.setPosition({p.x, p.y, t.position().z});
        Vec3 euler = t.eulerAngles();
        euler.z = r.body->GetAngle() / kDegToRad;
        t.setEulerAngles(euler);
    }
    // Read back after all writes: a body's parent may be a body written after it.
    for (auto& r : bodies)
        if (r.body) r.written = poseOf(r.rb->transform());
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : sim_(std::make_unique<Sim>()), presses_(engine, *this) {
    // Both hooks hold this, so the world must stay at its address for as long as the engine may
    // call them. The step length is asked for at each call.
    engine.addPhaseHook(Phase::FixedStep, [this, &engine] { step(engine.fixedDeltaTime()); });
    engine.addPhaseHook(Phase::Press, [this] { presses_.frame(); });
}

// Components may outlive the world, and their body_ would otherwise point at a body freed with it.
PhysicsWorld::~PhysicsWorld() {
    for (auto& r : sim_->bodies)
        if (r.alive) r.rb->body_ = nullptr;
}

Vec2 PhysicsWorld::gravity() const { return fromB2(sim_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 gravity) { sim_->world.SetGravity(toB2(gravity)); }

// Joining only records the component and its Box2D object waits for the next step, while leaving
// destroys that object at once. Bodies go through addBody so that the index by object is rebuilt.
void PhysicsWorld::add(Collider2D& collider) { sim_->shapes.add(collider); }
void PhysicsWorld::remove(Collider2D& collider) { sim_->removeShape(collider); }
void PhysicsWorld::add(Rigidbody2D& body) { sim_->addBody(body); }
void PhysicsWorld::remove(Rigidbody2D& body) { sim_->removeBody(body); }
void PhysicsWorld::add(HingeJoint2D& joint) { sim_->hinges.add(joint); }
void PhysicsWorld::remove(HingeJoint2D& joint) { sim_->removeHinge(joint); }

void PhysicsWorld::step(float dt) {
    // Comes first because the sync functions read through component pointers without checking
    // alive.
    sim_->dropDead();
    sim_->syncBodies();
    sim_->syncShapes();
    sim_->syncMasses();
    sim_->syncHinges();
    sim_->world.Step(dt, kVelocityIterations, kPositionIterations);
    sim_->writeBack();
}

int PhysicsWorld::overlapPoint(Vec2 p, std::vector<Collider2D*>& results, int maxResults,
                               unsigned layerMask) const {
    results.clear();
    if (maxResults <= 0) return 0;
    for (auto& s : sim_->shapes) {
        Collider2D* c = s.alive.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer();
        // Layers outside 0 to 31 have no bit in the mask, so such colliders are not hit.
        if (layer < 0 || layer > 31 || !(layerMask & Layers::mask(layer))) continue;
        if (c->overlapPoint(p)) results.push_back(c);
    }
    sortFrontToBack(results);
    // Cut after sorting, so the limit drops the hits furthest back: with three hits and maxResults
    // 1, the front-most one remains.
    if (results.size() > static_cast<size_t>(maxResults))
        results.resize(static_cast<size_t>(maxResults));
    return static_cast<int>(results.size());
}

namespace {
struct DrawOrder {
    bool drawn = false;
    int layer = 0;
    int order = 0;
    float z = 0;
    std::vector<size_t> scenePath;  // indices from the top of the scene down to the collider
};

// Gathers the sort keys of one collider. Without a Renderer, layer and order stay 0, so undrawn
// colliders are told apart by z and scene path alone. The path is collected upwards and then
// reversed: component 1 on the first child of root 2 gives {2, 0, 1}.
DrawOrder drawOrderOf(const Collider2D& c) {
    DrawOrder d;
    GameObject& o = c.gameObject();
    if (const Renderer* r = o.getComponentInParent<Renderer>()) {
        d.drawn = true;
        d.layer = SortingLayers::index(r->sortingLayer);
        d.order = r->sortingOrder;
    }
    const float z = o.transform().position().z;
    // NaN would compare as neither smaller nor larger than other depths and break the consistent
    // order that sorting needs.
    d.z = std::isnan(z) ? 0 : z;
    d.scenePath.push_back(componentIndex(c));
    for (const GameObject* at = &o; at; at = at->parent()) {
        if (at->parent()) {
            d.scenePath.push_back(static_cast<size_t>(at->transform().siblingIndex()));
        } else if (Engine* e = at->engine()) {
            // An object without a parent takes its place from the engine's list of roots.
            const auto& roots = e->roots();
            for (size_t i = 0; i < roots.size(); ++i)
                if (roots[i].get() == at) d.scenePath.push_back(i);
        }
    }
    std::reverse(d.scenePath.begin(), d.scenePath.end());
    return d;
}

bool inFront(const DrawOrder& a, const DrawOrder& b) {
    if (a.drawn != b.drawn) return a.drawn;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    if (a.z != b.z) return a.z < b.z;
    return a.scenePath < b.scenePath;
}
}  // namespace

void PhysicsWorld::sortFrontToBack(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    std::vector<std::pair<DrawOrder, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    // Keys are made once per collider, as each one walks up the scene and would be costly to build
    // in every comparison.
    for (Collider2D* c : colliders) keyed.emplace_back(drawOrderOf(*c), c);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return inFront(a.first, b.first); });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

}  // namespace engine
