// Test helpers for the screens: every message box and the program's end are
// caught for the length of one test, so that nothing blocks or ends.
#pragma once

#include <QString>
#include <vector>

#include "shell/qt/message.h"
#include "shell/qt/quitter.h"

namespace tavlin::essais {

struct MessageVu {
    QString titre;
    QString texte;
    IconeMessage icone;
    BoutonsMessage boutons;
};

class Interception {
public:
    Interception()
    {
        ancienmessage_ = remplacermessage([this](QWidget*, const QString& titre, const QString& texte,
                                                 IconeMessage icone, BoutonsMessage boutons) {
            messages.push_back({titre, texte, icone, boutons});
            return reponse;
        });
        anciennefin_ = remplacerfin([this](int code) { fins.push_back(code); });
    }
    ~Interception()
    {
        remplacermessage(ancienmessage_);
        remplacerfin(anciennefin_);
    }
    Interception(const Interception&) = delete;
    Interception& operator=(const Interception&) = delete;

    std::vector<MessageVu> messages;
    std::vector<int> fins;
    ReponseMessage reponse = ReponseMessage::ok;

private:
    FonctionMessage ancienmessage_;
    FonctionFin anciennefin_;
};

} // namespace tavlin::essais
