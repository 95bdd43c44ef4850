#pragma once
// Private to the tessellation paths.
class ZrAnyTessData;
class ZrTransformation3d;
class ZrCollisionResult;

// Makes the whole tessellation a polygonal model placed by transformation (null: where it
// stands) and sets it as the result's interference body. 0, or -1 (result unchanged) when the
// kernel cannot make the model.
int SetResultPolyBrepModel(const ZrAnyTessData* tessellation, ZrTransformation3d* transformation, ZrCollisionResult& result);
