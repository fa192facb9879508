// The whole platform layer.
#pragma once

#include "aide.h"
#include "application.h"
#include "arrondi.h"
#include "canevas.h"
#include "controle.h"
#include "controles.h"
#include "couleurs.h"
#include "dialogues.h"
#include "fenetre.h"
#include "garde.h"
#include "imprimante.h"
#include "menus.h"
#include "polices.h"
