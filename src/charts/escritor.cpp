#include "charts/escritor.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "charts/qtcharts.h"
#include "common/archivos.h"
#include "common/fallo.h"

namespace vadro {

namespace {

// Qt Charts draws through the widgets' style, so it needs an application
// object; a program without windows gets one for the drawing only, on the
// offscreen platform unless a display is there.
class Aplicacion {
 public:
  Aplicacion() {
    if (QApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its start-up notes (no runtime folder, no session) mean nothing to a
    // program without windows.
    anterior_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    propia_ = std::make_unique<QApplication>(argc_, argv_);
  }
  ~Aplicacion() {
    if (!propia_) return;
    propia_.reset();
    qInstallMessageHandler(anterior_);
  }
  Aplicacion(const Aplicacion&) = delete;
  Aplicacion& operator=(const Aplicacion&) = delete;

 private:
  int argc_ = 1;
  char nombre_[6] = "vadro";
  char* argv_[2] = {nombre_, nullptr};
  std::unique_ptr<QApplication> propia_;
  QtMessageHandler anterior_ = nullptr;
};

// The charts placed in their grid on a scene of the figure's size.
void Dibuja(const Figura& f, QPainter& p) {
  QGraphicsScene escena(0, 0, f.ancho, f.alto);
  escena.setBackgroundBrush(Qt::white);
  const int n = static_cast<int>(f.graficos.size());
  const int columnas = f.columnas > 0 ? std::min(f.columnas, n) : n;
  const int filas = columnas > 0 ? (n + columnas - 1) / columnas : 1;
  const qreal w = static_cast<qreal>(f.ancho) / std::max(columnas, 1);
  const qreal h = static_cast<qreal>(f.alto) / filas;
  std::vector<std::vector<QChart*>> enColumna(static_cast<size_t>(std::max(columnas, 1)));
  for (int i = 0; i < n; ++i) {
    QChart* c = CreaQChart(f.graficos[static_cast<size_t>(i)]);
    escena.addItem(c);                                      // the scene owns it
    const int columna = i % columnas, fila = i / columnas;  // the chart's place in the grid
    c->setGeometry(QRectF(columna * w, fila * h, w, h));
    c->layout()->activate();
    enColumna[static_cast<size_t>(columna)].push_back(c);
  }
  // The charts of a column read on the same X axis.
  for (const std::vector<QChart*>& cs : enColumna) AlineaGraficos(cs);
  p.setRenderHint(QPainter::Antialiasing);
  escena.render(&p, QRectF(0, 0, f.ancho, f.alto), escena.sceneRect());
}

}  // namespace

void EscribeFigura(const Figura& f, const std::string& ruta) {
  const std::string formato = FormatoGrafico(ruta);
  if (formato.empty()) throw std::invalid_argument("el gráfico debe ser .png o .svg: " + ruta);
  Aplicacion app;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (formato == "svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(f.ancho, f.alto));
    svg.setViewBox(QRect(0, 0, f.ancho, f.alto));
    svg.setTitle(QStringLiteral("VADRO"));
    QPainter p(&svg);
    Dibuja(f, p);
  } else {
    QImage imagen(f.ancho, f.alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    {
      QPainter p(&imagen);
      Dibuja(f, p);
    }
    if (!imagen.save(&buffer, "PNG")) throw FalloEstandar("no se pudo dibujar el gráfico " + ruta);
  }
  buffer.close();
  EscribeArchivo(ruta, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace vadro
