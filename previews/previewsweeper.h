#pragma once

#include "previews/previewrequestqueue.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>

// Finds, for one sweep generation, the designs that still lack a PNG in the
// previews folder: lists the folder on its own thread and reports the
// requests whose digest has no file and whose key has not failed before,
// and reads by path for records that have a digest but lack the details
// only such a read gives.
class PreviewSweeper : public QThread
{
    Q_OBJECT

public:
    // The queue outlives the sweeper; the requests are copied.
    PreviewSweeper(PreviewRequestQueue *queue, const QList<PreviewRequestQueue::Request> &requests,
                   const QString &previewsFolder, int generation);

    // Returns at once; the owner joins the thread. A cancelled sweep reports
    // nothing.
    void cancel();

    // The digest a preview file name stands for: its name without ".png",
    // decoded from hex.
    static QByteArray keyFromFileName(const QString &fileName);

signals:
    void renderTotal(QSet<QByteArray> missingKeys, QList<PreviewRequestQueue::Request> missingRequests, int generation);

protected:
    void run() override;

private:
    // Reads by path for the request's records that lack the details such a
    // read gives, where their files are there; none for a quarantined
    // design.
    static QList<PreviewRequestQueue::Request> readsForDetails(const PreviewRequestQueue::Request &request);
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    PreviewRequestQueue *m_queue;
    const QList<PreviewRequestQueue::Request> m_requests;
    const QString m_previewsFolder;
    const int m_generation;
    std::atomic<bool> m_cancelled{false};
};
