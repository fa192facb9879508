#include "controle.h"

#include "application.h"
#include "fenetre.h"
#include "garde.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

static const char *const prop_bulle = "kinovar_bulle";
static const char *const prop_aide = "kinovar_contexte_aide";
static const char *const prop_montre_bulle = "kinovar_montre_bulle";

void set_bulle(QObject *o, const QString &b)
{
    if (o)
        o->setProperty(prop_bulle, b);
}

QString bulle(const QObject *o) { return o ? o->property(prop_bulle).toString() : QString(); }

void set_montre_bulle(QObject *o, bool oui)
{
    if (o)
        o->setProperty(prop_montre_bulle, oui);
}

bool montre_bulle(const QObject *o) { return o && o->property(prop_montre_bulle).toBool(); }

QString bulle_effective(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const QString b = bulle(w);
        if (!b.isEmpty())
            return b;
        if (w->isWindow())
            break;
    }
    return QString();
}

void set_contexte_aide(QObject *o, int c)
{
    if (o)
        o->setProperty(prop_aide, c);
}

int contexte_aide(const QObject *o) { return o ? o->property(prop_aide).toInt() : 0; }

int contexte_aide_effectif(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        const int c = contexte_aide(w);
        if (c != 0)
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void set_couleur(QWidget *w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = qcouleur(c);
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::Base, q);
    p.setColor(QPalette::Button, q);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void set_couleur_police(QWidget *w, TColor c)
{
    QPalette p = w->palette();
    const QColor q = qcouleur(c);
    p.setColor(QPalette::WindowText, q);
    p.setColor(QPalette::Text, q);
    p.setColor(QPalette::ButtonText, q);
    w->setPalette(p);
}

void set_police(QWidget *w, const TPolice &p)
{
    w->setFont(qpolice(p));
    set_couleur_police(w, p.Color);
}

int vk_de(const QKeyEvent *e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return VK_F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
    }
    // Punctuation and other keys: their character code when it is plain ASCII.
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() > 32 && t[0].unicode() < 127)
        return t[0].toUpper().unicode();
    return 0;
}

QChar caractere_de(const QKeyEvent *e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Delete: return QChar();
    default: break;
    }
    const Qt::KeyboardModifiers m = e->modifiers();
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
            return QChar(1 + (k - Qt::Key_A));
        return QChar();
    }
    const QString t = e->text();
    if (t.isEmpty())
        return QChar();
    const QChar c = t[0];
    if (c.unicode() < 32 || c.unicode() == 127)
        return QChar();
    return c;
}

TFenetre *fenetre_de(const QWidget *w) { return w ? qobject_cast<TFenetre *>(w->window()) : nullptr; }

void TControle::set_bulle(const QString &b) { ::set_bulle(comme_widget(), b); }
QString TControle::bulle() { return ::bulle(comme_widget()); }
void TControle::set_montre_bulle(bool oui) { ::set_montre_bulle(comme_widget(), oui); }
void TControle::set_contexte_aide(int c) { ::set_contexte_aide(comme_widget(), c); }
int TControle::contexte_aide() { return ::contexte_aide(comme_widget()); }
void TControle::set_couleur(TColor c) { ::set_couleur(comme_widget(), c); }
void TControle::set_couleur_police(TColor c) { ::set_couleur_police(comme_widget(), c); }
void TControle::set_police(const TPolice &p)
{
    comme_widget()->setFont(qpolice(p));
    set_couleur_police(p.Color);
}
TFenetre *TControle::fenetre() { return fenetre_de(comme_widget()); }

void TControle::signaler_focus(QFocusEvent *e)
{
    if (TFenetre *f = fenetre())
        f->focus_recu(comme_widget(), e->reason());
}

TControle::Touche TControle::router_touche(QKeyEvent *e)
{
    Touche t;
    t.vk = vk_de(e);
    TFenetre *f = fenetre();
    if (f)
        f->controle_utilise(comme_widget());
    const Qt::KeyboardModifiers m = e->modifiers();
    // Esc presses the window's cancel button before the control sees it.
    if (t.vk == VK_ESCAPE && f && f->touche_annuler()) {
        t.vk = 0;
        t.avalee = true;
        return t;
    }
    if (f && f->apercu_touches() && f->OnKeyDown) {
        plateforme::appeler(f->OnKeyDown, t.vk, m);
        if (t.vk == 0) {
            t.avalee = true;
            return t;
        }
    }
    if (OnKeyDown) {
        plateforme::appeler(OnKeyDown, t.vk, m);
        if (t.vk == 0) {
            t.avalee = true;
            return t;
        }
    }
    t.car = caractere_de(e);
    if (t.car.isNull())
        return t;
    if (f && f->apercu_touches() && f->OnKeyPress) {
        plateforme::appeler(f->OnKeyPress, t.car);
        if (t.car.isNull())
            return t;
    }
    if (OnKeyPress)
        plateforme::appeler(OnKeyPress, t.car);
    return t;
}

void TControle::router_touche_relachee(QKeyEvent *e)
{
    int vk = vk_de(e);
    TFenetre *f = fenetre();
    if (f && f->apercu_touches() && f->OnKeyUp) {
        plateforme::appeler(f->OnKeyUp, vk, e->modifiers());
        if (vk == 0)
            return;
    }
    if (OnKeyUp)
        plateforme::appeler(OnKeyUp, vk, e->modifiers());
}

static TBoutonSouris bouton_de(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return TBoutonSouris::mbRight;
    case Qt::MiddleButton: return TBoutonSouris::mbMiddle;
    default: return TBoutonSouris::mbLeft;
    }
}

bool TSouris::traiter_souris(QWidget *w, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton)
            clic_arme_ = true;
        if (OnMouseDown)
            plateforme::appeler(OnMouseDown, bouton_de(m->button()), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton && clic_arme_) {
            clic_arme_ = false;
            if (w->rect().contains(p) && OnClick)
                plateforme::appeler(OnClick);
        }
        if (OnMouseUp)
            plateforme::appeler(OnMouseUp, bouton_de(m->button()), m->modifiers(), p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && OnDblClick)
            plateforme::appeler(OnDblClick);
        return true;
    }
    case QEvent::MouseMove: {
        auto *m = static_cast<QMouseEvent *>(e);
        const QPoint p = m->position().toPoint();
        if (OnMouseMove)
            plateforme::appeler(OnMouseMove, m->modifiers(), p.x(), p.y());
        return true;
    }
    default:
        return false;
    }
}
