// The VB run-time helpers in one include: numbers (vbnumber.h), dates
// (vbdate.h) and Format (vbformat.h), all under fixed German rules.
#pragma once

#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
