#pragma once
// Axis-aligned box trees in single precision over the triangles of one tessellation (or of one face
// of it), for the distance-limited collision test and the inclusion test by rays.
//
// A tree is built flat: every triangle goes into the root, and a node is split only when a traversal
// reaches it (the box-pair walk of IsCollisionAtDistances, the line walk of IsInclusion). Triangles are
// not copied: a node lists three vertex pointers per triangle into the tessellation's float
// coordinates, which must outlive the tree. Traversals split nodes, so even a query changes a tree: one
// tree must not be walked by two calls at once.
//
// Where the members live:
//   collision/aabb_tree_node.cpp       CAABBoxTree: lifetime, lists, UpdateBox, Split
//   collision/aabb_tree_ray.cpp        CAABBoxTree::RayIntersect and its slab test
//   collision/aabb_tree_intersect.cpp  CAABBoxTree::Intersect, IsTriangleTriangleIntersection,
//                                      BVTree<CAABBoxTree>::Intersect (the box-pair walk)
//   collision/aabb_tree_build.cpp      BVTree<CAABBoxTree>: lifetime, copies, Init
//   collision/aabb_tree_cache.cpp      ZrCollisionBVTree
#include <cstdint>
#include <memory>

#include "zrkernel/matrix.h"
#include "zrkernel/tess_data_pointer.h"
#include "zrmivo/export.h"
#include "zrtolm/arrays.h"
#include "zrtolm/vector3d.h"

class CCollisionParamAndResult;
class ZrRepresentationItem;
template <class Tree>
class BVTree;

// A box of floats: minimum x, y, z, then maximum x, y, z.
struct ZRMIVO_API CAABBox {
    float min[3];
    float max[3];
    // The start value of every widening: minimum +FLT_MAX, maximum -FLT_MAX on each axis.
    static CAABBox Empty();
};

// What one box-pair walk visited, so that tests and benchmarks can see the pruning at work.
struct ZRMIVO_API ZrAABBTreeStats {
    std::uint64_t nodePairs = 0;      // node pairs whose boxes were compared
    std::uint64_t leafPairs = 0;      // leaf pairs whose boxes met within the limit
    std::uint64_t trianglePairs = 0;  // triangle pairs of those leaves not skipped by a face-pair mark
    std::uint64_t distanceTests = 0;  // triangle pairs past the plane and box prefilters (an exact distance each)
    std::uint64_t hits = 0;           // triangle pairs found within the limit
    std::uint64_t splits = 0;         // nodes split on the way

    ZrAABBTreeStats& operator+=(const ZrAABBTreeStats& other);
};

// One node: its box, its triangles (three vertex pointers each) with their face indices, and, once
// split, its two children. A split node keeps its own lists; the children hold copies of theirs.
class ZRMIVO_API CAABBoxTree {
public:
    // A leaf without triangles; its box is the empty box.
    CAABBoxTree() = default;
    // Copies are deep: the box, both lists and the whole subtree (vertex pointers are copied as they
    // are, so a copy points into the same coordinates).
    CAABBoxTree(const CAABBoxTree& other);
    CAABBoxTree& operator=(const CAABBoxTree& other);
    ~CAABBoxTree();

    // Appends one vertex pointer (a triangle takes three calls); the x of a vertex, y and z follow.
    void AddTriangle(const float* vertex) { m_triangles.Add(vertex); }
    // Appends the face index of the triangle appended last.
    void AddTriangleFaceIndice(unsigned& face) { m_faces.Add(face); }

    CAABBox& Box() { return m_box; }
    const CAABBox& Box() const { return m_box; }
    // The first of the two children (the second follows it), or null for a leaf.
    CAABBoxTree* Child() const { return m_children.get(); }
    const ZrTArray<const float*>& GetTriangle() const { return m_triangles; }
    const ZrTArray<unsigned>& GetTriangleFaceInidce() const { return m_faces; }
    unsigned TriangleCount() const { return m_triangles.GetSize() / 3; }

    // The box becomes the tight box of the node's vertices (the empty box without triangles). 0.
    int UpdateBox();
    // Splits the node in two at the middle of its box, by triangle centre, on the longest axis and
    // then on the next ones cyclically, up to three tries; when every try leaves a child empty the
    // node stays a leaf. Always 0.
    int Split();

    // Appends to leaves every leaf under this node whose box the whole line origin + t·direction
    // meets (t of either sign), splitting the nodes it reaches that hold more than one triangle.
    // The bool is not used. 0; -1 only when a nested call fails.
    int RayIntersect(const Vector3df& origin, const Vector3df& direction, bool, ZrTArray<const CAABBoxTree*>& leaves);

    // The box-pair walk of this subtree against other's under the current distance record
    // (SetCurrentCollisionParamAndResult), splitting this side when splitThis and the other side when
    // splitOther. 0, or -1 without a current record or when a refinement of the record fails.
    int Intersect(bool splitThis, bool splitOther, CAABBoxTree& other);
    // Whether triangles A and B (three vertex pointers each) lie within the current record's limit of
    // each other; when they do, hit is true and distance their distance. Always 0 (hit false without a
    // current record).
    int IsTriangleTriangleIntersection(const float** triangleA, const float** triangleB, bool& hit, double& distance) const;

private:
    friend class BVTree<CAABBoxTree>;

    // Replaces both lists by what fill writes into room for count triangles (three vertex pointers
    // and a face index each); fill returns how many it wrote. The box becomes their tight box.
    template <class Fill>
    void FillTriangles(unsigned count, Fill&& fill)
    {
        m_triangles.SetSize(3 * count);
        m_faces.SetSize(count);
        const unsigned written = fill(m_triangles.GetData(), m_faces.GetData());
        m_triangles.SetSize(3 * written);
        m_faces.SetSize(written);
        UpdateBox();
    }
    // Moves every vertex pointer of the subtree from the coordinate array from to the same place in
    // the array to: a copy made over cloned coordinates points into its own clone.
    void RebaseVertexPointers(const float* from, const float* to);

    std::unique_ptr<CAABBoxTree[]> m_children;  // two children, or null for a leaf
    CAABBox m_box = CAABBox::Empty();
    ZrTArray<const float*> m_triangles;
    ZrTArray<unsigned> m_faces;
};

// The abstract base of the box trees.
class ZRMIVO_API BVInterface {
public:
    virtual ~BVInterface() = default;
    // A hook without meaning in this library; box trees answer -1.
    virtual int Reserved() = 0;
};

// One tree over a tessellation pointer, with the matrix it was built under. Built by Init; a tree
// built under a matrix holds its own placed copy of the tessellation, else it borrows the caller's
// (which must then outlive it).
template <>
class ZRMIVO_API BVTree<CAABBoxTree> : public BVInterface {
public:
    BVTree() = default;
    // Copies are deep: the matrix, the node tree and, when this tree owns a placed copy of the
    // tessellation, a fresh copy of it that the copied nodes point into.
    BVTree(const BVTree& other);
    BVTree& operator=(const BVTree& other);
    BVTree(BVTree&& other) noexcept;
    BVTree& operator=(BVTree&& other) noexcept;
    ~BVTree() override;

    int Reserved() override { return -1; }
    // The root node, or null before a successful Init. A tree built under a matrix fills its root's
    // triangle list from its placed copy on the first call that needs it (this one, or a walk that
    // cannot use the prepared hierarchies); so a const tree is not read from two threads at once.
    virtual CAABBoxTree* GetRoot() { return FilledRoot(); }
    const CAABBoxTree* GetRoot() const { return FilledRoot(); }
    // The walk against other's tree under the current distance record: the record gets a new zeroed
    // face-pair matrix (this tree's face count by the other's). 0; -1 for an unbuilt tree, a
    // face-pair matrix that cannot be made or a failed walk (the record's matrix is then freed).
    virtual int Intersect(BVTree<CAABBoxTree>* other);

    // Builds the flat tree over pointer's triangles (all faces for face index -1, else that face),
    // placed by matrix when it is given (points are row vectors, translation in row 3). Whatever the
    // tree held before is released first. 0; -1, the tree then left unbuilt, for a null pointer, a
    // pointer without tessellation or coordinates, a face index out of range, or, under a matrix, a
    // tessellation that cannot copy itself (only the raw and the calculated surface tessellations,
    // kinds 1000217 and 1000218, can).
    int Init(const ZrAnyTessDataPointer* pointer, const ZrMatrix* matrix);

    // The tree's tessellation pointer: the caller's, or the owned placed copy; null when unbuilt.
    const ZrAnyTessDataPointer* GetAnyTessDataPointer() const { return m_pointer; }
    // The copy of the build matrix, or null.
    const ZrMatrix* GetMatrix() const { return m_matrix; }
    bool OwnsPointer() const { return m_ownsPointer; }
    // The number of face records of the tessellation.
    unsigned GetFaceCount() const { return m_faceCount; }

private:
    friend int WalkPreparedDistances(const BVTree<CAABBoxTree>& first, const BVTree<CAABBoxTree>& second, CCollisionParamAndResult& record);
    void Release();
    // Fills the root's triangle list (the triangles of the chosen faces of m_pointer) and box.
    void FillRoot() const;
    // The root, filled first when its fill is pending.
    CAABBoxTree* FilledRoot() const
    {
        if (m_rootPending) {
            FillRoot();
            m_rootPending = false;
        }
        return m_root;
    }

    const ZrAnyTessDataPointer* m_pointer = nullptr;
    ZrMatrix* m_matrix = nullptr;
    mutable CAABBoxTree* m_root = nullptr;
    // The root's list is still to be filled (only over a placed copy, which nothing else changes).
    mutable bool m_rootPending = false;
    bool m_ownsPointer = false;
    unsigned m_faceCount = 0;
    // The tessellation the tree was built from (the caller's, also when the tree holds a placed
    // copy), its change count then, and the face chosen (-1: all): the distance walk reads the
    // hierarchies prepared with it while it is unchanged.
    ZrPtr<ZrAnyTessData> m_source;
    std::uint64_t m_sourceChangeCount = 0;
    int m_selectedFace = -1;
};

// The trees of the two arguments of a collision run, per item and per face, with their built flags,
// and the fine face tessellations made by the refinement of the distance test. The argument selector
// which picks argument 1 when it is 1 and argument 2 for any other value.
class ZRMIVO_API ZrCollisionBVTree {
public:
    ZrCollisionBVTree() = default;
    // Copies are deep (trees as BVTree copies them); fine tessellation pointers are shared by counted
    // reference.
    ZrCollisionBVTree(const ZrCollisionBVTree& other) = default;
    ZrCollisionBVTree& operator=(const ZrCollisionBVTree& other) = default;
    ~ZrCollisionBVTree() = default;

    // The argument gets itemCount items (existing ones keep their trees); new items have no faces.
    void SetSize1(unsigned which, unsigned itemCount);
    // The item gets faceCount trees (existing ones kept) and every built flag of it is cleared.
    // Throws ZrStrongAssertFailed for an item outside the argument.
    void SetSize2(unsigned which, unsigned item, unsigned faceCount);
    // Builds tree [item][face] with BVTree::Init(pointer, matrix) unless it is built already (then 0
    // at once); the flag is set only when the build succeeds. The two floats are not used. 0 or -1;
    // throws ZrStrongAssertFailed for an index outside the arrays.
    int Init(unsigned which, unsigned item, unsigned face, const ZrAnyTessDataPointer* pointer, float, float, const ZrMatrix* matrix);
    // Tree [item][face]; throws ZrStrongAssertFailed for an index outside the arrays.
    BVTree<CAABBoxTree>& GetCollisionBVCAATree(int which, int item, int face);
    // Whether tree [item][face] is built; throws ZrStrongAssertFailed for an index outside the arrays.
    bool IsBuilt(int which, int item, int face) const;

    // The fine tessellation pointer recorded first for (item, face), or null.
    ZrAnyTessDataPointer* GetAnyTessDataPointer(const ZrRepresentationItem* item, unsigned face) const;
    // Records a fine tessellation of face of item (one reference kept); a tessellation in the item's
    // own coordinates whose first face record is that face.
    void AddAnyTessDataPointer(const ZrRepresentationItem* item, unsigned face, const ZrPtr<ZrAnyTessDataPointer>& pointer);
    unsigned GetAnyTessDataPointerCount() const { return m_fineFaces.GetSize(); }

private:
    struct FineFace {
        const ZrRepresentationItem* item = nullptr;
        unsigned face = 0;
        ZrPtr<ZrAnyTessDataPointer> pointer;
    };
    using TreesOfItems = ZrSArray<ZrSArray<BVTree<CAABBoxTree>>>;
    using FlagsOfItems = ZrSArray<ZrTArray<bool>>;

    TreesOfItems& Trees(unsigned which) { return which == 1 ? m_trees1 : m_trees2; }
    FlagsOfItems& Flags(unsigned which) { return which == 1 ? m_built1 : m_built2; }
    const FlagsOfItems& Flags(unsigned which) const { return which == 1 ? m_built1 : m_built2; }

    TreesOfItems m_trees1;
    TreesOfItems m_trees2;
    FlagsOfItems m_built1;
    FlagsOfItems m_built2;
    ZrSArray<FineFace> m_fineFaces;
};
