#pragma once
// ZrBrepData: the exact B-rep of a ZrBrepModel (its data object, kind kZrKindBrepData). The
// topology is held behind an opaque implementation; faces are numbered 0, 1, ... in one fixed order
// that face holders, face maps and tessellations share. Coordinates are in the data's own frame;
// the item's transformation places them.
// ZrFaceHolder: the data's counted list of faces with their orientations.
#include <memory>

#include "zrkernel/coordinate_system.h"
#include "zrkernel/curve_context.h"
#include "zrkernel/export.h"
#include "zrkernel/graphic_parameters.h"
#include "zrkernel/memory_manageable_object.h"
#include "zrkernel/stored_tess_data.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"

class ZrBody;
class ZrFace;
class ZrShell;
class ZrLoop;
class ZrFaceHolder;
struct ZrBrepDataImpl;

class ZRKERNEL_API ZrBrepData : public ZrMemoryManageableObject {
public:
    // Takes the implementation (built by the kernel's readers and the OpenCASCADE bridge).
    explicit ZrBrepData(std::unique_ptr<ZrBrepDataImpl> impl);
    ~ZrBrepData() override;
    ZrBrepData(const ZrBrepData&) = delete;
    ZrBrepData& operator=(const ZrBrepData&) = delete;

    int GetType() const override { return kZrKindBrepData; }
    bool IsKindOf(int kind) const override { return kind == kZrKindBrepData || ZrMemoryManageableObject::IsKindOf(kind); }

    // Reads a B-rep file in OpenCASCADE's text format; 0 with data (count 0), -1 (data null) when
    // the file cannot be read or holds no face.
    static int ReadBrepFile(const char* path, ZrPtr<ZrBrepData>& data);
    // New data (count 0) holding a copy of face index alone, without a shell; null out of range.
    ZrBrepData* CopyFace(int index) const;

    // The largest tolerance of the data's vertices, edges and faces (model units).
    double GetTolerance() const;
    // The factor that widens a comparison tolerance for this data: its tolerance (model units).
    double GetToleranceFactor() const { return GetTolerance(); }
    // The model's scale factor (1.0: the data is in model units).
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    // The model's context object and coordinate system (counted), or null until set.
    ZrModelContext* GetContext() const { return m_context; }
    void SetContext(ZrModelContext* context) { m_context = context; }
    ZrCoordinateSystem* GetCoordinateSystem() const { return m_coordinateSystem; }
    void SetCoordinateSystem(ZrCoordinateSystem* coordinateSystem) { m_coordinateSystem = coordinateSystem; }
    // True when every face is planar.
    bool IsFaceted() const;
    // True when the data is one or more closed shells (every edge shared by exactly two faces).
    bool IsSolid() const;
    // The box of the data in its own frame, enlarged by the tolerances of its shapes.
    ZrgBoundingBox GetBox() const;

    int GetNbFaces() const;
    // The face entity of index (owned by the data; valid while it lives), or null out of range.
    ZrFace* GetFace(int index) const;
    // The face entities in face order (counted).
    const ZrSArray<ZrPtr<ZrFace>>& GetFaces() const;
    // A new body (count 0) holding copies of the data's vertices, edge curves and face surfaces,
    // so that moving its geometry leaves the data as it is; null for data without faces.
    ZrBody* CreateBody() const;
    // The face holder (counted): every face in face order with its orientation.
    ZrPtr<ZrFaceHolder> GetFaceHolder() const { return m_holder; }
    // The shells in the data's order, appended to shells (counted, owned with the data's faces).
    void GetShells(ZrSArray<ZrPtr<ZrShell>>& shells) const;
    // The loops of face entity index (the same objects at every call), appended to loops.
    void GetFaceLoops(int index, ZrSArray<ZrPtr<ZrLoop>>& loops) const;
    // The shell of face index, or null.
    ZrShell* GetShellOfFace(int index) const;

    // Tessellates every face with parameters (chord height: model units, 0 chooses 1/500 of the
    // box diagonal; angle in degrees). Fills parameters' tessellation array afresh: one
    // ZrPolyBrepData per face, in face order, over one ZrNormalizedPoolOfPoints that becomes the
    // array's pool; every triangle corner carries its point's outward unit normal; a face the mesher
    // leaves bare gets an entry without triangles. Keeps a whole tessellation (one face record per
    // face, in face order; it carries the parameters) as the current one, with its wire structure:
    // per face one wire per loop edge but seams and degenerate edges, its nodes in loop order,
    // keyed by the edge's ZrEdge::GetKey, so that the two faces of an edge give it one key. 0; -1 when meshing fails
    // or no face gets triangles (the array and the current tessellation are then unchanged).
    int Tessellate(const ZrGraphicParameters& parameters);
    // True when a tessellation was made and the data has not changed since.
    bool HasCurrentTessellation() const { return m_tessellation != nullptr; }
    // The current whole tessellation, or null.
    ZrPtr<ZrCalcArrayOfSolidFaceTessData> GetTessellation() const { return m_tessellation; }

    const ZrBrepDataImpl& Impl() const { return *m_impl; }

private:
    std::unique_ptr<ZrBrepDataImpl> m_impl;
    ZrPtr<ZrFaceHolder> m_holder;
    ZrPtr<ZrCalcArrayOfSolidFaceTessData> m_tessellation;
    double m_scale = 1.0;
    ZrPtr<ZrModelContext> m_context;
    ZrPtr<ZrCoordinateSystem> m_coordinateSystem;
};

class ZRKERNEL_API ZrFaceHolder : public ZrMemoryManageableObject {
public:
    explicit ZrFaceHolder(const ZrBrepData* data) : m_data(data) {}
    // Appends every face of the data (counted) in face order to faces and, when orientations is
    // given, its orientation (1: the face keeps its surface's normal, 0: reversed) to orientations.
    // 0; -1 when the data has no face.
    int GetFaces(ZrSArray<ZrPtr<ZrFace>>& faces, ZrSArray<char>* orientations) const;
    int GetFaces(ZrSArray<ZrPtr<ZrFace>>& faces, ZrSArray<char>& orientations) const { return GetFaces(faces, &orientations); }
    // The data the holder belongs to (not counted: the data owns the holder); null once the data
    // is gone, so that a holder kept longer answers -1 instead of reading freed data.
    const ZrBrepData* GetBrepData() const { return m_data; }

private:
    friend class ZrBrepData;
    const ZrBrepData* m_data;
};

// What ZrValidateBrepData found.
struct ZrBrepCheckRecord {
    bool valid = false;
    int nbFaces = 0;
    // Faces whose geometry or topology the check rejects.
    int nbInvalidFaces = 0;
};

// Checks the topology and geometry of the holder's data (closed loops, edges on their surfaces
// within tolerance, self-intersecting wires). 0 with record filled when the check ran (record.valid
// tells the verdict); -1 for a holder without data or faces.
ZRKERNEL_API int ZrValidateBrepData(const ZrFaceHolder& holder, ZrBrepCheckRecord& record);
