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

enum ResultatRestitution {
    restitution_refusee,    // No: the study stays as it is
    restitution_faite,      // Yes: the study of "sauver.dat" is back
    restitution_impossible, // Yes, but "sauver.dat" is missing or damaged: study unchanged
};

// The offer that ends a regroup: both regroup flags cleared, then "Restituer
// les valeurs initiales ?". Yes reads "sauver.dat" back; the study keeps its
// own file name, since the next resolution or regroup rewrites the snapshot.
// The window then re-derives the texts, rewrites "memo" and redisplays (or
// says that the snapshot could not be read).
ResultatRestitution restituer_valeurs_initiales(QuestionsUtilisateur &questions);
