#pragma once
// The interference body of two tessellated solids, built with the solid intersector: the volume
// stage of the face path.
class ZrAnyTessData;
class ZrMatrix;
class ZrCollisionResult;

// Intersects the two solids (each placed by its matrix, null for the identity) at the given
// tolerance and joins both interference parts into one polygonal model. When the model is made it
// becomes the result's poly-brep, intersect-exists is set and the solution type becomes 1 when both
// items are polygonal B-reps (bothPoly), else 5. Returns 0 when the body was made or when the solids
// share no interference part (result unchanged), non-zero when a stage failed (result unchanged).
int BuildInterferenceBody(const ZrAnyTessData* tessellation1, const ZrMatrix* matrix1, const ZrAnyTessData* tessellation2,
                          const ZrMatrix* matrix2, double tolerance, bool bothPoly, ZrCollisionResult& result);
