/*
 * Gives controls made late the tab and stacking places they would have had with their window: a
 * part notes its focusable controls, and ordonner_tabulation later chains them.
 */
#include "au_besoin.h"

void TPartieAuBesoin::noter_tabulation(const QList<QWidget *> &hauts)
{
    tabulation_.clear();
    if (hauts.isEmpty())
        return;
    auto de_la_partie = [&](const QWidget *w) {
        for (const QWidget *h : hauts)
            if (w == h || h->isAncestorOf(w))
                return true;
        return false;
    };
    // The window's tab order is the order its controls were made in.
    QWidget *const fenetre = hauts.front()->window();
    // The focus chain is a ring: the walk ends on coming back to the window.
    for (QWidget *w = fenetre->nextInFocusChain(); w && w != fenetre; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && de_la_partie(w))
            tabulation_ << w;
}

bool TPartieAuBesoin::dans_la_tabulation(const QWidget *w) const
{
    for (const QPointer<QWidget> &c : tabulation_)
        if (c == w)
            return true;
    return false;
}

void ordonner_tabulation(QWidget *avant, std::initializer_list<const TPartieAuBesoin *> parties)
{
    if (!avant)
        return;
    for (const TPartieAuBesoin *p : parties)
        for (const QPointer<QWidget> &w : p->tabulation_)
            if (w) {
                // Each control placed is the anchor of the next: A, then parts {B, C} and {D},
                // gives A, B, C, D.
                QWidget::setTabOrder(avant, w);
                avant = w;
            }
}

void construction::placer_sous(const QList<QWidget *> &hauts, QWidget *suivant)
{
    if (!suivant)
        return;
    // stackUnder works between siblings only.
    for (QWidget *h : hauts)
        if (h->parentWidget() == suivant->parentWidget())
            h->stackUnder(suivant);
}
