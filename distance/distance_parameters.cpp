// ZrDistanceParameters: constructors and the clearance limit.
#include "zrmivo/distance_parameters.h"

#include <cfloat>

#include "zrkernel/stripes.h"

ZrDistanceParameters::ZrDistanceParameters(double tolerance, const ZrArrayOfTessData* tessArg1, const ZrArrayOfTessData* tessArg2,
                                           const ZrAnyTessDataPointer* anyTessArg1, const ZrAnyTessDataPointer* anyTessArg2, double* optDistance,
                                           ZrgVector3d* optVectors, bool minimize, bool swap12)
    : m_tolerance(tolerance),
      m_minimize(minimize),
      m_optDistance(optDistance),
      m_optVectors(optVectors),
      m_swap12(swap12),
      m_tessArg1(tessArg1),
      m_tessArg2(tessArg2),
      m_anyTessArg1(anyTessArg1),
      m_anyTessArg2(anyTessArg2),
      m_safetyDistance(0.2),
      m_contactLimit(0.1)
{
}

ZrDistanceParameters::ZrDistanceParameters(double tolerance, const ZrAnyTessDataPointer* anyTessArg1, const ZrAnyTessDataPointer* anyTessArg2,
                                           bool swap12)
    : m_tolerance(tolerance),
      m_minimize(true),
      m_optDistance(nullptr),
      m_optVectors(nullptr),
      m_swap12(swap12),
      m_tessArg1(nullptr),
      m_tessArg2(nullptr),
      m_anyTessArg1(anyTessArg1),
      m_anyTessArg2(anyTessArg2),
      m_safetyDistance(-1.0),
      m_contactLimit(0.0)
{
}

ZrDistanceParameters::~ZrDistanceParameters() = default;

void ZrDistanceParameters::SetCheckClearanceLimit(double limit)
{
    m_checkClearanceLimit = true;
    m_clearanceLimit = limit;
}

bool ZrDistanceParameters::ClearanceLimit(double& out) const
{
    out = m_checkClearanceLimit ? m_clearanceLimit : DBL_MAX;
    return m_checkClearanceLimit;
}

void ZrDistanceParameters::SetCheckDistanceBand(bool on, double step, double bandMin, double bandMax, const ZrRgbColor& colour1,
                                                const ZrRgbColor& colour2, const ZrRgbColor& colour3, unsigned char option1,
                                                unsigned char option2, unsigned char option3)
{
    m_checkDistanceBand = on;
    m_bandParameters.SetBandMinimum(bandMin);
    m_bandParameters.SetBandMaximum(bandMax);
    m_bandParameters.SetStep(step);
    const ZrRgbColor* colours[3] = {&colour1, &colour2, &colour3};
    for (int band = 1; band <= 3; ++band) {
        ZrRgbColor& target = m_bandParameters.GetColour(band);
        if (&target != colours[band - 1]) target = *colours[band - 1];
    }
    // The fourth option byte (the per-vertex colour pass) is not the caller's to set here.
    m_bandParameters.SetOptionByte(0, option1);
    m_bandParameters.SetOptionByte(1, option2);
    m_bandParameters.SetOptionByte(2, option3);
}

void ZrDistanceParameters::SetCheckCollisionDistances(bool on, double safetyDistance, double contactLimit, double globalTessError,
                                                      bool stopUnderTolerance)
{
    m_checkCollisionDistances = on;
    if (!on) return;
    m_safetyDistance = safetyDistance;
    m_contactLimit = contactLimit;
    m_globalTessError = globalTessError;
    m_stopComputeRealIfUnderRealTolerance = stopUnderTolerance;
}
