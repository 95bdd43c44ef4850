#include "report_box_fixtures.h"

#include <BRep_Builder.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS_Face.hxx>

#include "occ_brep.h"

ZrBrepData* MakeBrepCollapsedBSplineFace(const ZrgVector3d& from, const ZrgVector3d& to)
{
    try {
        TColgp_Array2OfPnt poles(1, 2, 1, 2);
        poles(1, 1) = poles(1, 2) = gp_Pnt(from.x, from.y, from.z);
        poles(2, 1) = poles(2, 2) = gp_Pnt(to.x, to.y, to.z);
        TColStd_Array1OfReal knots(1, 2);
        knots(1) = 0.0;
        knots(2) = 1.0;
        TColStd_Array1OfInteger multiplicities(1, 2);
        multiplicities(1) = multiplicities(2) = 2;
        const Handle(Geom_BSplineSurface) surface = new Geom_BSplineSurface(poles, knots, knots, multiplicities, multiplicities, 1, 1);
        TopoDS_Face face;
        BRep_Builder().MakeFace(face, surface, Precision::Confusion());
        return ZrBrepDataFromShape(face);
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}
