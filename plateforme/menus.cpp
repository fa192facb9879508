/*
 * Pairs each menu entry with a TElementMenu that holds its click handler and check mark, while
 * caption, enabling and visibility stay in the QAction. A click reaches declenche through the
 * action's triggered signal, and cliquer takes the same road from code after checking the item and
 * the menus above it. A property on the action leads back to its item. Menus are also wired to
 * send the highlighted item's hint to the application, and share one event filter that turns F1
 * into help.
 */
#include "menus.h"

#include "aide.h"
#include "application.h"
#include "controle.h"
#include "garde.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

static const char *const prop_element = "kinovar_element_menu";

TElementMenu::TElementMenu(QObject *parent, QAction *action, QMenu *menu)
    : QObject(parent), action_(action), menu_(menu)
{
    action_->setProperty(prop_element, QVariant::fromValue(static_cast<QObject *>(this)));
    // Only commands run a handler; a submenu's action merely opens it.
    if (!menu_)
        connect(action_, &QAction::triggered, this, &TElementMenu::declenche);
}

TElementMenu *TElementMenu::de(const QAction *a)
{
    if (!a)
        return nullptr;
    return qobject_cast<TElementMenu *>(a->property(prop_element).value<QObject *>());
}

TElementMenu *TElementMenu::ajouter_commande(const QString &nom, const QString &legende)
{
    if (!menu_)
        return nullptr;
    QAction *a = menu_->addAction(legende);
    a->setObjectName(nom);
    auto *e = new TElementMenu(this, a, nullptr);
    e->setObjectName(nom);
    // cliquer climbs this link to check the menus above.
    e->parent_menu_ = this;
    elements_.append(e);
    return e;
}

TElementMenu *TElementMenu::ajouter_menu(const QString &nom, const QString &legende)
{
    if (!menu_)
        return nullptr;
    QMenu *m = menu_->addMenu(legende);
    m->setObjectName(nom);
    // The menu and its action are separate objects, so both get the name.
    m->menuAction()->setObjectName(nom);
    brancher_menu(m);
    auto *e = new TElementMenu(this, m->menuAction(), m);
    e->setObjectName(nom);
    e->parent_menu_ = this;
    elements_.append(e);
    return e;
}

void TElementMenu::ajouter_separateur()
{
    if (menu_)
        menu_->addSeparator();
}

void TElementMenu::set_legende(const QString &l)
{
    action_->setText(l);
    if (menu_)
        menu_->setTitle(l);
}

QString TElementMenu::legende() const { return action_->text(); }
void TElementMenu::set_enabled(bool oui) { action_->setEnabled(oui); }
bool TElementMenu::enabled() const { return action_->isEnabled(); }

void TElementMenu::set_checked(bool oui)
{
    coche_ = oui;
    // Checkable only to show the mark; the state is ours, a click leaves it.
    action_->setCheckable(true);
    action_->setChecked(oui);
}

void TElementMenu::set_visible(bool oui) { action_->setVisible(oui); }
bool TElementMenu::visible() const { return action_->isVisible(); }
void TElementMenu::set_bulle(const QString &b) { ::set_bulle(action_, b); }
QString TElementMenu::bulle() const { return ::bulle(action_); }
void TElementMenu::set_contexte_aide(int c) { ::set_contexte_aide(action_, c); }
int TElementMenu::contexte_aide() const { return ::contexte_aide(action_); }

void TElementMenu::declenche()
{
    // Qt flips a checkable action before it emits triggered. With coche_ false, a click leaves the
    // action checked; it is unchecked again here, before the handler runs. setChecked does not
    // emit triggered, so this does not recurse.
    if (action_->isCheckable() && action_->isChecked() != coche_)
        action_->setChecked(coche_);
    plateforme::appeler(OnClick);
}

bool TElementMenu::cliquer()
{
    // Starts with the item itself: one disabled or hidden menu at any level blocks the click.
    for (const TElementMenu *e = this; e; e = e->parent_menu_)
        if (!e->action_->isEnabled() || !e->action_->isVisible())
            return false;
    if (menu_)
        return false;
    action_->trigger();
    return true;
}

namespace {
class FiltreMenu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_F1) {
            QAction *a = nullptr;
            if (auto *m = qobject_cast<QMenu *>(o))
                a = m->activeAction();
            else if (auto *b = qobject_cast<QMenuBar *>(o))
                a = b->activeAction();
            const int c = contexte_aide(a);
            if (c != 0)
                aide::contexte(c);
            // F1 is consumed even when the item has no help context, so the menu never handles it.
            return true;
        }
        return false;
    }
};
FiltreMenu *filtre()
{
    // One filter serves all the menus, and the application object owns it.
    static FiltreMenu *f = new FiltreMenu(&TApplication::instance());
    return f;
}
} // namespace

void brancher_menu(QMenuBar *barre)
{
    // With the bar as context object, the connection ends when the bar is destroyed.
    QObject::connect(barre, &QMenuBar::hovered, barre,
                     [](QAction *a) { TApplication::instance().set_hint(bulle(a)); });
    barre->installEventFilter(filtre());
}

void brancher_menu(QMenu *menu)
{
    menu->setToolTipsVisible(false);
    QObject::connect(menu, &QMenu::hovered, menu,
                     [](QAction *a) { TApplication::instance().set_hint(bulle(a)); });
    menu->installEventFilter(filtre());
}
