// Delete in a field of the resultant or the moment empties it whole, as the
// user's change (the key filters refuse Backspace): a given value becomes an
// unknown again, and a norm or angle takes the components it fixed with it.
#include "Unit2.h"

namespace {
void effacer_si_suppr(SaisieVecteur &v, TEdit *champ, int key)
{
    if (key == VK_DELETE)
        v.effacer(champ);
}
} // namespace

void TForm2::RXTKeyDown(int key) { effacer_si_suppr(*resultante_, RXT, key); }
void TForm2::RYTKeyDown(int key) { effacer_si_suppr(*resultante_, RYT, key); }
void TForm2::RztKeyDown(int key) { effacer_si_suppr(*resultante_, Rzt, key); }
void TForm2::OMRTKeyDown(int key) { effacer_si_suppr(*resultante_, OMRT, key); }
void TForm2::tetaRtKeyDown(int key) { effacer_si_suppr(*resultante_, tetaRt, key); }
void TForm2::phiRtKeyDown(int key) { effacer_si_suppr(*resultante_, phiRt, key); }
void TForm2::MxtKeyDown(int key) { effacer_si_suppr(*moment_, Mxt, key); }
void TForm2::MytKeyDown(int key) { effacer_si_suppr(*moment_, Myt, key); }
void TForm2::MztKeyDown(int key) { effacer_si_suppr(*moment_, Mzt, key); }
void TForm2::OMMtKeyDown(int key) { effacer_si_suppr(*moment_, OMMt, key); }
void TForm2::tetamtKeyDown(int key) { effacer_si_suppr(*moment_, tetamt, key); }
void TForm2::phimtKeyDown(int key) { effacer_si_suppr(*moment_, phimt, key); }

void TForm2::brancher_effacement()
{
    // The key is left to the field afterwards: the field being empty, it
    // deletes nothing.
    RXT->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { RXTKeyDown(k); };
    RYT->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { RYTKeyDown(k); };
    Rzt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { RztKeyDown(k); };
    OMRT->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { OMRTKeyDown(k); };
    tetaRt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { tetaRtKeyDown(k); };
    phiRt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { phiRtKeyDown(k); };
    Mxt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { MxtKeyDown(k); };
    Myt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { MytKeyDown(k); };
    Mzt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { MztKeyDown(k); };
    OMMt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { OMMtKeyDown(k); };
    tetamt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { tetamtKeyDown(k); };
    phimt->OnKeyDown = [this](int &k, Qt::KeyboardModifiers) { phimtKeyDown(k); };
}
