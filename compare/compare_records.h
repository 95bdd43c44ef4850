#pragma once
// The records of a model comparison. One CompareModelNode per model and version; a node owns one
// CompareFace per face of its shell, a face one CompareGroup per boundary edge. Verdicts flow
// upward: sample states roll up into the edge state, edge states into the face state, faces into
// the node state. A CompareNodeTree indexes the nodes of one version by their boxes; a
// TriangleBoxTree indexes the triangles of one node's working tessellation (or of a mesh).
//
// Frames: a node's tessellation, face, edge and triangle boxes are in its model frame scaled by the
// model unit; its surface and curves in the model frame itself; node boxes and the points passed
// between versions in the common frame (model frame x unit, then the model's transformation).
#include <cstdint>
#include <memory>

#include "foundation/box_tree_node.h"
#include "zrkernel/face.h"
#include "zrkernel/representation_item.h"
#include "zrkernel/stripe_tess_data.h"
#include "zrkernel/stripes.h"
#include "zrkernel/tess_data_array.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"
#include "zrtolm/vector3d.h"

struct CompareFace;
struct CompareModelNode;
struct CompareNodeTree;

// States of a sample point, of an edge and of a face.
inline constexpr std::uint8_t kCompareNotFound = 0;      // sample not on the other version; edge or face with such a sample
inline constexpr std::uint8_t kCompareOnEdge = 1;        // sample on an edge of the other version; every sample (edge) so
inline constexpr std::uint8_t kCompareInsideFace = 2;    // sample inside a surface of the other version, on no edge
inline constexpr std::uint8_t kComparePending = 3;       // not yet examined
// States of a node.
inline constexpr std::uint8_t kNodeChanged = 0;
inline constexpr std::uint8_t kNodeUnchanged = 2;
inline constexpr std::uint8_t kNodePending = 3;
inline constexpr std::uint8_t kNodeExcluded = 4;  // not compared further; its result is false

// A node's triangle index: box, two children, the triangle numbers of a leaf (leaves hold fewer than
// 20 triangles; a split that gives a child under 5 % of them is undone).
using TriangleBoxTree = ZrBoxTreeNode;

// The hit record of a surface point projection: distance, a spare word, (u, v), the foot point.
using CompareWorkRecord = ZrgSurfaceProjection;

// One boundary edge of one face, seen through its polyline (stripe) in the node tessellation.
struct CompareGroup {
    ZrPtr<ZrEdge> edge;
    ZrgBoundingBox box;                    // the stripe's box widened by the node tolerance (scaled model frame)
    ZrStripe* stripe = nullptr;            // owned by the node tessellation
    std::uint8_t state = kComparePending;
    ZrSArray<unsigned char> sampleStates;  // max(stripe points, 10) entries
    std::int32_t pendingSamples = 0;       // samples still pending
    CompareModelNode* node = nullptr;
    CompareFace* ownerFace = nullptr;
    double chordDeviation = -1.0;          // largest stripe-to-curve gap (common frame); negative until computed
};

struct CompareFace {
    ZrPtr<ZrFace> face;
    ZrgBoundingBox box;  // union of its groups' boxes
    ZrSArray<CompareGroup> groups;
    std::uint8_t state = kComparePending;
    std::int32_t pendingGroups = 0;  // edges not yet resolved
};

struct CompareModelNode {
    ZrBrepModel* model = nullptr;     // borrowed from the caller's list
    ZrgBoundingBox box;               // the model's box in the common frame
    CompareNodeTree* treeLeaf = nullptr;
    ZrSArray<CompareFace> faces;
    std::int32_t pendingFaces = 0;    // faces whose edges are not all resolved
    std::uint8_t allFacesSame = 1;    // 0 once a face is resolved in a state other than 1
    std::uint8_t state = kNodePending;
    std::uint8_t periodicU = 0;
    std::uint8_t periodicV = 0;
    std::int32_t tessLevel = 0;       // 1 once the faces, groups and triangle tree are built
    ZrPtr<ZrArrayOfTessData> tessellation;  // one entry: the working tessellation (scaled model frame)
    double tolerance = 0.0;           // the node's own tolerance: 5 x the tessellation's chord
    ZrTArray<ZrUVRecord> pointParams;  // (u, v) of every tessellation point, at coordinate offset / 3
    TriangleBoxTree triangleTree;
    // Samples of foreign edges inside this node's surface but on no edge: their (u, v) here, the
    // points found (common frame), and the foreign edges that have such a sample inside them.
    ZrTArray<ZrUVRecord> interiorParams;
    ZrTStructArray<ZrgVector3d> interiorPoints;
    ZrSArray<CompareGroup*> imposedGroups;
};

// The node tree of one version. A leaf owns its node; destroying a tree destroys both subtrees,
// then the leaf's node.
struct CompareNodeTree {
    CompareNodeTree() = default;
    CompareNodeTree(const CompareNodeTree&) = delete;
    CompareNodeTree& operator=(const CompareNodeTree&) = delete;
    ~CompareNodeTree()
    {
        child0.reset();
        child1.reset();
        leafNode.reset();
    }

    ZrgBoundingBox box;
    std::unique_ptr<CompareNodeTree> child0;
    std::unique_ptr<CompareNodeTree> child1;
    CompareNodeTree* parent = nullptr;
    std::unique_ptr<CompareModelNode> leafNode;
};

// The working tessellation of a node (the first entry of its tessellation array), or null.
inline ZrStripeTessData* NodeStripeTessellation(const CompareModelNode& node)
{
    if (!node.tessellation || node.tessellation->GetSize() == 0) return nullptr;
    return DynamicCast<ZrStripeTessData>((*node.tessellation)[0].Get(), kZrKindStripeTessData);
}
