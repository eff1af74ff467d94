// The results file of the batch runner: never an input, never a report lost,
// links, devices and other users' files respected, nothing left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <thread>

#include "cli/comun.h"
#include "cli/senales.h"
#include "common/escritura.h"

namespace vadro {
namespace {

namespace fs = std::filesystem;
using namespace prueba;

const std::string kAislado = "paradero-aislado.dat";

std::set<std::string> Nombres(const std::string& carpeta) {
  std::set<std::string> n;
  for (const auto& e : fs::directory_iterator(carpeta)) n.insert(e.path().filename().string());
  return n;
}

int Cuenta(const std::string& texto, const std::string& que) {
  int n = 0;
  for (size_t i = texto.find(que); i != std::string::npos; i = texto.find(que, i + 1)) ++n;
  return n;
}

// The report of the isolated stop with seed 1, one repetition.
std::string Referencia() {
  static const std::string r = [] {
    const std::string d = CarpetaTemporal();
    EXPECT_EQ(Corre({"-s", "1", "-r", "1", "-o", d + "/ref.res", Ejemplo(kAislado)}).salida, 0);
    return LeeArchivo(d + "/ref.res");
  }();
  return r;
}

TEST(Salida, NuncaEsUnaDeLasEntradas) {
  const std::string d = CarpetaTemporal();
  const std::string dat = d + "/s.dat";
  EscribeArchivo(dat, LeeArchivo(Ejemplo(kAislado)));
  EscribeArchivo(d + "/cfg.res", LeeArchivo(Ejemplo(kAislado)));
  EscribeArchivo(d + "/d.DEF", LeeArchivo(RutaFuente("data/VADRO.DEF")));
  EscribeArchivo(d + "/m.MSG", LeeArchivo(RutaFuente("data/VADRO.MSG")));
  fs::create_symlink("s.dat", d + "/enlace.res");
  fs::create_hard_link(dat, d + "/duro.res");
  const std::set<std::string> antes = Nombres(d);
  struct Caso {
    std::vector<std::string> args;
    std::string entrada;  // named in the message, as given
  } casos[] = {
      {{"-o", dat, dat}, "la configuración '" + dat + "'"},
      {{"--anexar", "-o", dat, dat}, "la configuración '" + dat + "'"},
      {{d + "/cfg.res"}, "la configuración '" + d + "/cfg.res'"},  // the default output is the input
      {{"--defectos", d + "/d.DEF", "-o", d + "/d.DEF", dat}, "el archivo de parámetros por defecto"},
      {{"--mensajes", d + "/m.MSG", "-o", d + "/m.MSG", dat}, "el archivo de mensajes"},
      {{"-o", d + "/enlace.res", dat}, "la configuración '" + dat + "'"},
      {{"-o", d + "/duro.res", dat}, "la configuración '" + dat + "'"},
      {{"-o", d + "/./s.dat", dat}, "la configuración '" + dat + "'"},
  };
  for (const Caso& c : casos) {
    std::vector<std::string> args{"-s", "1", "-r", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.entrada + " " + c.args.front());
    Corrida r = Corre(args);
    EXPECT_EQ(r.salida, 2);
    EXPECT_NE(r.err.find("es el mismo archivo que " + c.entrada), std::string::npos) << r.err;
  }
  EXPECT_EQ(LeeArchivo(dat), LeeArchivo(Ejemplo(kAislado)));
  EXPECT_EQ(LeeArchivo(d + "/cfg.res"), LeeArchivo(Ejemplo(kAislado)));
  EXPECT_EQ(LeeArchivo(d + "/d.DEF"), LeeArchivo(RutaFuente("data/VADRO.DEF")));
  EXPECT_EQ(LeeArchivo(d + "/m.MSG"), LeeArchivo(RutaFuente("data/VADRO.MSG")));
  EXPECT_EQ(Nombres(d), antes);
}

TEST(Salida, DosAnexosALaVezLleganAmbos) {
  // Two runs appending to a results file that does not exist yet.
  const std::string d = CarpetaTemporal();
  const std::string informe = SinFechaHora(Referencia());
  for (int par = 0; par < 20; ++par) {
    const std::string res = d + "/par" + std::to_string(par) + ".res";
    const std::vector<std::string> args{Programa(),       "-s", "1", "-r", "1", "--anexar", "-o", res,
                                        Ejemplo(kAislado)};
    Proceso a, b;
    std::thread t([&] { a = Ejecuta(args); });
    b = Ejecuta(args);
    t.join();
    ASSERT_EQ(a.salida, 0) << a.err;
    ASSERT_EQ(b.salida, 0) << b.err;
    const std::string s = LeeArchivo(res);
    ASSERT_EQ(Cuenta(s, "VADRO Versi"), 2) << "par " << par;
    const size_t medio = s.find("VADRO Versi", 1);
    EXPECT_EQ(SinFechaHora(s.substr(0, medio)), informe) << "par " << par;
    EXPECT_EQ(SinFechaHora(s.substr(medio)), informe) << "par " << par;
  }
}

TEST(Salida, EnlacesTuberiasYDispositivos) {
  const std::string d = CarpetaTemporal();
  const std::string ref = SinFechaHora(Referencia());
  auto corre = [&](const std::string& salida, bool anexar = false) {
    std::vector<std::string> a{"-s", "1", "-r", "1", "-o", salida, Ejemplo(kAislado)};
    if (anexar) a.insert(a.begin(), "--anexar");
    return Corre(a);
  };

  // A link: its target gets the report, the link stays; appending goes there too.
  EscribeArchivo(d + "/destino.res", "viejo\r\n");
  fs::create_symlink("destino.res", d + "/enlace.res");
  ASSERT_EQ(corre(d + "/enlace.res").salida, 0);
  EXPECT_TRUE(fs::is_symlink(d + "/enlace.res"));
  EXPECT_EQ(SinFechaHora(LeeArchivo(d + "/destino.res")), ref);
  ASSERT_EQ(corre(d + "/enlace.res", true).salida, 0);
  EXPECT_EQ(Cuenta(LeeArchivo(d + "/destino.res"), "VADRO Versi"), 2);

  // Hard links: every name sees the new report.
  EscribeArchivo(d + "/duro.res", "viejo\r\n");
  fs::create_hard_link(d + "/duro.res", d + "/otro-nombre.res");
  ASSERT_EQ(corre(d + "/duro.res").salida, 0);
  EXPECT_EQ(SinFechaHora(LeeArchivo(d + "/otro-nombre.res")), ref);
  EXPECT_EQ(fs::hard_link_count(d + "/duro.res"), 2u);

  // A FIFO is written to, and stays a FIFO.
  const std::string fifo = d + "/tubo.res";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string leido;
  std::thread lector([&] { leido = LeeArchivo(fifo); });
  EXPECT_EQ(corre(fifo).salida, 0);
  lector.join();
  EXPECT_EQ(SinFechaHora(leido), ref);
  EXPECT_TRUE(fs::is_fifo(fifo));

  // Devices, standard output and "-", by the real program (its standard
  // output is a pipe here).
  EXPECT_EQ(Lote({"-s", "1", "-r", "1", "-o", "/dev/null", Ejemplo(kAislado)}).salida, 0);
  for (const char* salida : {"/dev/stdout", "-"}) {
    Proceso p = Lote({"-s", "1", "-r", "1", "-o", salida, Ejemplo(kAislado)});
    EXPECT_EQ(p.salida, 0) << salida << ": " << p.err;
    EXPECT_EQ(SinFechaHora(p.out), ref) << salida;
  }
  EXPECT_EQ(Nombres(d),
            (std::set<std::string>{"destino.res", "enlace.res", "duro.res", "otro-nombre.res", "tubo.res"}));
}

TEST(Salida, ElTemporalNoSigueEnlacesNiAlargaElNombre) {
  const std::string d = CarpetaTemporal();
  // A link planted where a name derived from the process id would go.
  EscribeArchivo(d + "/victima.txt", "intacta");
  Proceso p = Ejecuta({"/bin/sh", "-c",
                       "ln -s victima.txt out.res.tmp-$$ && exec " + Programa() + " -s 1 -r 1 -o out.res " +
                           Ejemplo(kAislado)},
                      d);
  EXPECT_EQ(p.salida, 0) << p.err;
  EXPECT_EQ(LeeArchivo(d + "/victima.txt"), "intacta");
  EXPECT_EQ(SinFechaHora(LeeArchivo(d + "/out.res")), SinFechaHora(Referencia()));
  // The longest name the system takes works as any other.
  const std::string largo = std::string(251, 'n') + ".res";
  EXPECT_EQ(Lote({"-s", "1", "-r", "1", "-o", largo, Ejemplo(kAislado)}, d).salida, 0);
  const std::set<std::string> nombres = Nombres(d);
  EXPECT_EQ(nombres.size(), 4u);  // victima.txt, the planted link, out.res, the long name
  EXPECT_TRUE(nombres.count(largo));
}

// Read-only files need a user the system holds to them: as root, nobody.
std::vector<std::string> OtroUsuario() {
  if (::geteuid() != 0) return {};
  return {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
}

// The program and the data files beside it, copied into `carpeta` where any
// user reaches them: the clone may lie in a folder only its owner enters.
std::string ProgramaAlAlcanceDeTodos(const std::string& carpeta) {
  namespace fs = std::filesystem;
  const fs::path origen = fs::path(Programa()).parent_path();
  fs::create_directory(carpeta);
  fs::permissions(carpeta, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  for (const auto& e : fs::directory_iterator(origen))
    if (e.path().filename().string().rfind("VADRO.", 0) == 0)
      fs::copy_file(e.path(), carpeta / e.path().filename());
  const fs::path programa = carpeta / fs::path(Programa()).filename();
  fs::copy_file(Programa(), programa);
  return programa.string();
}

TEST(Salida, UnArchivoAjenoOSoloLecturaSeRespeta) {
  const std::string d = CarpetaTemporal();
  ASSERT_EQ(::chmod(d.c_str(), 0777), 0);
  const std::vector<std::string> como = OtroUsuario();
  const std::string programa = como.empty() ? Programa() : ProgramaAlAlcanceDeTodos(d + "/programa");
  auto lote = [&](std::vector<std::string> args) {
    std::vector<std::string> a = como;
    a.push_back(programa);
    a.insert(a.end(), args.begin(), args.end());
    return Ejecuta(a, d);
  };
  Proceso prueba = lote({"--version"});
  if (prueba.salida != 0) {
    GTEST_SKIP() << "las pruebas corren como root y nobody no puede ejecutar " << programa
                 << " (setpriv: " << prueba.err << ")";
  }
  const std::string dat = d + "/a.dat";
  EscribeArchivo(dat, LeeArchivo(Ejemplo(kAislado)));
  ::chmod(dat.c_str(), 0644);

  // Read-only: refused, left as it was, replaced or appended to.
  EscribeArchivo(d + "/ro.res", "viejo");
  ::chmod((d + "/ro.res").c_str(), 0444);
  for (bool anexar : {false, true}) {
    std::vector<std::string> a{"-s", "1", "-r", "1", "-o", "ro.res", "a.dat"};
    if (anexar) a.insert(a.begin(), "--anexar");
    Proceso p = lote(a);
    EXPECT_EQ(p.salida, 2) << p.err;
    EXPECT_NE(p.err.find("vadro-lote: no se puede escribir el archivo 'ro.res': acceso denegado\n"),
              std::string::npos)
        << p.err;
    EXPECT_EQ(p.err.find("Semilla"), std::string::npos) << "refused before the run";
  }
  EXPECT_EQ(LeeArchivo(d + "/ro.res"), "viejo");
  struct stat st {};
  ::stat((d + "/ro.res").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0444u);

  // A file of one's own keeps its mode.
  EscribeArchivo(d + "/propio.res", "viejo");
  ::chmod((d + "/propio.res").c_str(), 0600);
  if (!como.empty()) {
    ASSERT_EQ(::chown((d + "/propio.res").c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(lote({"-s", "1", "-r", "1", "-o", "propio.res", "a.dat"}).salida, 0);
  ::stat((d + "/propio.res").c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(SinFechaHora(LeeArchivo(d + "/propio.res")), SinFechaHora(Referencia()));

  // Root replacing another user's file leaves it that user's.
  if (!como.empty()) {
    ASSERT_EQ(Lote({"-s", "1", "-r", "1", "-o", "propio.res", "a.dat"}, d).salida, 0);
    ::stat((d + "/propio.res").c_str(), &st);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
}

TEST(Salida, UnaSenalDejaElArchivoComoEstabaYTerminaCon128MasLaSenal) {
  const std::string d = CarpetaTemporal();
  // A run long enough to be interrupted after its first progress line.
  const std::string dat = Variante(Ejemplo("paradero-4-sitios-multiple.dat"), {{12, "90"}});
  for (int senal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(senal);
    EscribeArchivo(d + "/r.res", "viejo");
    Proceso p = Ejecuta({Programa(), "-s", "1", "-r", "999", "-j", "1", "-o", "r.res", dat}, d, {},
                        "Repeticiones: ", [senal](pid_t pid) { ::kill(pid, senal); });
    EXPECT_EQ(p.salida, 128 + senal) << p.err;
    EXPECT_EQ(LeeArchivo(d + "/r.res"), "viejo");
    EXPECT_EQ(Nombres(d), std::set<std::string>{"r.res"});
  }

  // During the final write itself the temporary file goes, and so does a
  // partial append.
  for (bool anexar : {false, true}) {
    pid_t pid = ::fork();
    if (pid == 0) {
      InstalaSenales();
      Escritura e(d + "/r.res", anexar);
      e.Escribe("medio informe");
      ::raise(SIGINT);
      ::_exit(0);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 128 + SIGINT);
    EXPECT_EQ(LeeArchivo(d + "/r.res"), "viejo");
    EXPECT_EQ(Nombres(d), std::set<std::string>{"r.res"});
  }
}

}  // namespace
}  // namespace vadro
