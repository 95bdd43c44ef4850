#pragma once
// Kind codes answered by GetType and tested by IsKindOf.

inline constexpr int kZrKindPoint = 1000051;
inline constexpr int kZrKindCurveItem = 1000052;
inline constexpr int kZrKindCartesianTransformation = 1000061;
inline constexpr int kZrKindBrepModel = 1000065;
inline constexpr int kZrKindPolyBrepModel = 1000066;
inline constexpr int kZrKindPoolOfPoints = 1000085;
inline constexpr int kZrKindNormalizedPoolOfPoints = 1000086;
inline constexpr int kZrKindStoredSTessData = 1000215;
inline constexpr int kZrKindStoredSRawTessData = 1000217;
inline constexpr int kZrKindStoredWTessData = 1000219;
inline constexpr int kZrKindStoredWRawTessData = 1000221;
inline constexpr int kZrKindTessDataPointer = 1000222;
