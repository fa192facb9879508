// The regroup of known actions: several actions whose six components are all
// known replaced by one action at a chosen point, the sum of their resultants
// and of their moments transported to that point.
#pragma once

#include "statics/surface.h"
#include "study/variables.h"

// Builds the new action at P = (x, y, z), named lettre_point_choisi, from the
// actions chosen in action_regroupee that are known (action_connue, and none
// of their six unknown flags set, checked again here); removes them, the
// others keeping their order, and makes the new action the last one. Returns
// its slot, or 0 when no chosen action is known (nothing changes).
// The window then redisplays the study and offers the restore.
int regrouper_actions(Extended x, Extended y, Extended z);

