// ZrGDParamMultiTess: constructors, assignment and the pointer wrappers it owns.
#include "zrmivo/graph_distance_parameters.h"

#include "zrmivo/multi_tess_pointer.h"

namespace {

ZrMultiTessPointer* DuplicateOrNull(const ZrMultiTessPointer* wrapper) { return wrapper ? wrapper->Duplicate() : nullptr; }

// Replaces an owned wrapper by a duplicate of source's.
void AssignWrapper(ZrMultiTessPointer*& owned, const ZrMultiTessPointer* source)
{
    ZrMultiTessPointer* copy = DuplicateOrNull(source);
    delete owned;
    owned = copy;
}

}  // namespace

ZrGDParamMultiTess::ZrGDParamMultiTess(const ZrAnyTessDataPointer* a, const ZrAnyTessDataPointer* b, ZrMatrix* matrixA, ZrMatrix* matrixB,
                                       int faceA, int faceB, double tolerance, double epsilon)
    : ZrGraphDistParam(tolerance, epsilon), m_matrixA(matrixA), m_matrixB(matrixB), m_faceA(faceA), m_faceB(faceB)
{
    if (a) m_pointerA = new ZrOneAnyTessDataPointer(a);
    if (b) m_pointerB = new ZrOneAnyTessDataPointer(b);
}

ZrGDParamMultiTess::ZrGDParamMultiTess(const ZrAnyTessData* polyline, const ZrAnyTessDataPointer* b, ZrMatrix* matrixA, ZrMatrix* matrixB,
                                       int faceB, double tolerance, double epsilon)
    : ZrGraphDistParam(tolerance, epsilon), m_matrixA(matrixA), m_matrixB(matrixB), m_faceA(-1), m_faceB(faceB)
{
    if (polyline) m_pointerA = new ZrOneCurveTessPointer(polyline);
    if (b) m_pointerB = new ZrOneAnyTessDataPointer(b);
}

ZrGDParamMultiTess::ZrGDParamMultiTess(const ZrGDParamMultiTess& other)
    : ZrGraphDistParam(other),
      m_pointerA(DuplicateOrNull(other.m_pointerA)),
      m_pointerB(DuplicateOrNull(other.m_pointerB)),
      m_matrixA(other.m_matrixA),
      m_matrixB(other.m_matrixB),
      m_faceA(other.m_faceA),
      m_faceB(other.m_faceB)
{
}

ZrGDParamMultiTess& ZrGDParamMultiTess::operator=(const ZrGDParamMultiTess& other)
{
    if (&other == this) return *this;
    ZrGraphDistParam::operator=(other);
    AssignWrapper(m_pointerA, other.m_pointerA);
    AssignWrapper(m_pointerB, other.m_pointerB);
    m_matrixA = other.m_matrixA;
    m_matrixB = other.m_matrixB;
    m_faceA = other.m_faceA;
    m_faceB = other.m_faceB;
    return *this;
}

ZrGDParamMultiTess::~ZrGDParamMultiTess()
{
    delete m_pointerA;
    delete m_pointerB;
}

ZrGDParamPointMultiTess::ZrGDParamPointMultiTess(const ZrgVector3d& point, const ZrAnyTessDataPointer* p, ZrMatrix* matrix, int face,
                                                 double tolerance, double epsilon)
    : ZrGraphDistParam(tolerance, epsilon), m_point(point), m_matrix(matrix), m_face(face)
{
    if (p) m_pointer = new ZrOneAnyTessDataPointer(p);
}

ZrGDParamPointMultiTess::ZrGDParamPointMultiTess(const ZrGDParamPointMultiTess& other)
    : ZrGraphDistParam(other), m_point(other.m_point), m_pointer(DuplicateOrNull(other.m_pointer)), m_matrix(other.m_matrix), m_face(other.m_face)
{
}

ZrGDParamPointMultiTess& ZrGDParamPointMultiTess::operator=(const ZrGDParamPointMultiTess& other)
{
    if (&other == this) return *this;
    ZrGraphDistParam::operator=(other);
    m_point = other.m_point;
    AssignWrapper(m_pointer, other.m_pointer);
    m_matrix = other.m_matrix;
    m_face = other.m_face;
    return *this;
}

ZrGDParamPointMultiTess::~ZrGDParamPointMultiTess() { delete m_pointer; }
