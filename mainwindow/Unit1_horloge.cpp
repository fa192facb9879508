// The clock with its French date, the help and the About panel.
#include "Unit1.h"

#include "study/variables.h"

#include <QCursor>
#include <QTime>
#include <QToolTip>

void TForm1::Timer1Timer()
{
    Panel1->set_legende(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

QString TForm1::texte_date(const QDate &d)
{
    // Qt counts the days from Monday (1) to Sunday (7); the names from Sunday.
    const int jour = d.dayOfWeek() % 7 + 1;
    return jours[jour] + QLatin1Char(' ') + QString::number(d.day()) + QLatin1Char(' ') + mois[d.month()]
           + QLatin1Char(' ') + QString::number(d.year());
}

void TForm1::bulle_date(TPanel *horloge, const QDate &d)
{
    const QString h = texte_date(d);
    ::set_bulle(horloge, h);
    // The clock shows its own tooltip.
    horloge->setToolTip(h);
    if (horloge->isVisible())
        QToolTip::showText(QCursor::pos(), h, horloge);
}

void TForm1::Panel1MouseMove(Qt::KeyboardModifiers, int, int)
{
    bulle_date(Panel1, date_du_jour());
}

void TForm1::FormKeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key == VK_F1) {
        application().set_fichier_aide(QStringLiteral("Aide_de_kinovar.hlp"));
        aide::commande(aide::HELP_FINDER, 1);
    }
}

void TForm1::Rubriquedaide1Click()
{
    int k = VK_F1;
    FormKeyDown(k, Qt::NoModifier);
}

void TForm1::Aproposde1Click()
{
    if (Panel10->isVisible())
        Panel10->hide();
    remplir_apropos();
    Panel16->show();
    Panel16->raise();
}

void TForm1::Panel16Click()
{
    Panel16->hide();
}
