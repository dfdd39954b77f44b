#include "save_file_name.h"

#include <QFileInfo>

QString askSaveFileName(QWidget* owner, const QString& caption, const QString& dir, const QString& filter,
    const SaveSuffix& suffix, const QString& question,
    const std::function<QString(const QString& answer, const QString& chosenFilter)>& written)
{
    QString start = dir;
    for (;;) {
        QString chosen;
        const QString answer = prompt().saveFileName(nullptr, caption, start, filter, &chosen, suffix);
        if (answer.isEmpty())
            return QString();
        const QString name = written ? written(answer, chosen) : suffix.appliedTo(answer, chosen);
        // The dialog has asked about the file it answered with; one it
        // cannot have asked about is asked about as it would have been.
        const QFileInfo file(name);
        if (name == answer || !file.exists())
            return name;
        if (prompt().box(Prompt::Warning, owner, caption, question.arg(file.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            return name;
        start = name;
    }
}
