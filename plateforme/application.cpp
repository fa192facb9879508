/*
 * Sets the fixed look of the whole program and watches its events through one filter installed on
 * qApp. The filter turns mouse movement into the current hint, reported through OnHint, tells the
 * owning TFenetre when a control is clicked, hidden or disabled, and sends F1 to the window's
 * handler or to the help pages. Most events are only observed and go on to their widget; tooltips,
 * "What's This" and a handled F1 stop here.
 */
#include "application.h"

#include "aide.h"
#include "controle.h"
#include "dialogues.h"
#include "fenetre.h"
#include "garde.h"
#include "polices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

TApplication &TApplication::instance()
{
    // Owned by qApp through its parent, so the QApplication must exist before the first call and
    // the reference must not be used after it is gone.
    static TApplication *a = new TApplication;
    return *a;
}

TApplication::TApplication() : QObject(qApp)
{
    // Fixed looks and colours, never the desktop theme.
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
    QPalette p;
    p.setColor(QPalette::Window, qcouleur(clBtnFace));
    p.setColor(QPalette::WindowText, qcouleur(clWindowText));
    p.setColor(QPalette::Base, qcouleur(clWindow));
    p.setColor(QPalette::AlternateBase, qcouleur(clBtnFace));
    p.setColor(QPalette::Text, qcouleur(clWindowText));
    p.setColor(QPalette::Button, qcouleur(clBtnFace));
    p.setColor(QPalette::ButtonText, qcouleur(clWindowText));
    p.setColor(QPalette::Light, qcouleur(clBtnHighlight));
    p.setColor(QPalette::Midlight, qcouleur(0xDFDFDF));
    p.setColor(QPalette::Mid, qcouleur(clBtnShadow));
    p.setColor(QPalette::Dark, qcouleur(clBtnShadow));
    p.setColor(QPalette::Shadow, qcouleur(clBlack));
    p.setColor(QPalette::Highlight, qcouleur(clHighlight));
    p.setColor(QPalette::HighlightedText, qcouleur(clHighlightText));
    p.setColor(QPalette::ToolTipBase, qcouleur(clInfoBk));
    p.setColor(QPalette::ToolTipText, qcouleur(clBlack));
    // The calls above set a role for all colour groups at once, so the disabled colours must come
    // after them.
    p.setColor(QPalette::Disabled, QPalette::Text, qcouleur(clGray));
    p.setColor(QPalette::Disabled, QPalette::WindowText, qcouleur(clGray));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, qcouleur(clGray));
    QApplication::setPalette(p);
    QApplication::setFont(qpolice(QStringLiteral("MS Sans Serif"), 8));
    // On qApp, the filter sees the events of every widget before the widget does, so it has to
    // stay quick.
    qApp->installEventFilter(this);
}

QString TApplication::Title() const { return titre_application; }

void TApplication::set_hint(const QString &h)
{
    // Mouse moves arrive constantly; OnHint runs only when the text really changes.
    if (h == hint_)
        return;
    hint_ = h;
    if (OnHint)
        plateforme::appeler(OnHint);
}

void TApplication::set_fichier_aide(const QString &f) { aide::set_fichier(f); }
QString TApplication::fichier_aide() const { return aide::fichier(); }

void TApplication::survol(QWidget *w)
{
    // Over menus, menu bars and widgets outside a TFenetre the last hint stays as it was.
    if (!w || qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w) || !fenetre_de(w))
        return;
    set_hint(bulle_effective(w));
}

bool TApplication::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ToolTip:
        // The windows show their own hints, but for the controls that show theirs.
        if (o->isWidgetType() && montre_bulle(o) && !bulle(o).isEmpty())
            QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), bulle(o),
                               static_cast<QWidget *>(o));
        // Consumed even when nothing is shown, so that Qt does not display a tooltip of its own.
        return true;
    case QEvent::WhatsThis:
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (o->isWidgetType())
            survol(static_cast<QWidget *>(o));
        break;
    case QEvent::Leave:
        if (o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            // Going from a child back to its parent gives the parent no new Enter event, so its
            // hint is taken up here.
            if (!w->isWindow())
                survol(w->parentWidget());
        }
        break;
    case QEvent::Hide:
        // Spontaneous hides come from the window system, for instance on minimising; only those
        // made by the program count.
        if (o->isWidgetType() && !static_cast<QEvent *>(e)->spontaneous()) {
            auto *w = static_cast<QWidget *>(o);
            if (!w->isWindow())
                if (TFenetre *f = fenetre_de(w))
                    f->controle_masque(w);
        }
        break;
    case QEvent::MouseButtonPress:
        // A click on the focused control uses it (its Exit runs when it is left).
        if (o->isWidgetType())
            if (TFenetre *f = fenetre_de(static_cast<QWidget *>(o)))
                f->controle_utilise(static_cast<QWidget *>(o));
        break;
    case QEvent::EnabledChange:
        if (o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            // The event comes for both directions; only a control that has just become disabled is
            // reported, as a hidden one is.
            if (!w->isWindow() && !w->isEnabled())
                if (TFenetre *f = fenetre_de(w))
                    f->controle_masque(w);
        }
        break;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() != Qt::Key_F1 || !o->isWidgetType())
            break;
        auto *w = static_cast<QWidget *>(o);
        if (qobject_cast<QMenu *>(w))
            break;   // the menus handle it
        TFenetre *f = fenetre_de(w);
        if (!f)
            break;
        // The window's own F1 handler comes first and replaces the context page.
        if (f->OnF1) {
            plateforme::appeler(f->OnF1);
            return true;
        }
        const int c = contexte_aide_effectif(w);
        if (c != 0)
            aide::contexte(c);
        // F1 is consumed even when the context is 0 and no page opens, so it does not climb to the
        // parent widgets and get handled again.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}
