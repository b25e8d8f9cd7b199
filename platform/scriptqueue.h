// SPDX-License-Identifier: GPL-3.0-or-later
// A queue of scripted answers with a record of the requests that took them, for the scripted seams.
#pragma once

#include <QList>

namespace platform {

template <class Request, class Answer> class ScriptQueue {
public:
    void enqueue(Answer answer) { m_answers.append(std::move(answer)); }
    // Records request and takes the next answer, or fallback when none is queued.
    Answer take(Request request, Answer fallback)
    {
        m_requests.append(std::move(request));
        return m_answers.isEmpty() ? fallback : m_answers.takeFirst();
    }

    const QList<Request> &requests() const { return m_requests; }
    qsizetype pending() const { return m_answers.size(); }
    void clear()
    {
        m_requests.clear();
        m_answers.clear();
    }

private:
    QList<Answer> m_answers;
    QList<Request> m_requests;
};

} // namespace platform
