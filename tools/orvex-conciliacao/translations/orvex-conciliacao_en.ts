<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>orvex-conciliacao</name>
    <message>
        <source>%1 %2 (banco %3, agência %4)</source>
        <translation>%1 %2 (bank %3, branch %4)</translation>
    </message>
    <message>
        <source>A empresa %1 não existe ou não é permitida ao usuário.</source>
        <translation>Company %1 does not exist or is not allowed for this user.</translation>
    </message>
    <message>
        <source>(conta %1, empresa %2)</source>
        <translation>(account %1, company %2)</translation>
    </message>
    <message>
        <source>Mais de uma conta corrente da empresa %1 tem o número %2: %3. Informe o número com o dígito (--conta NÚMERO-DÍGITO).</source>
        <translation>More than one current account of company %1 has the number %2: %3. Give the number with its check digit (--conta NUMBER-DIGIT).</translation>
    </message>
    <message>
        <source>A conta corrente %1 está inativa.</source>
        <translation>Current account %1 is inactive.</translation>
    </message>
    <message>
        <source>Conta %1 %2 (banco %3, agência %4), empresa %5</source>
        <translation>Account %1 %2 (bank %3, branch %4), company %5</translation>
    </message>
    <message>
        <source>conta: %1</source>
        <translation>account: %1</translation>
    </message>
    <message>
        <source>extratos no arquivo: %1 (resumo do primeiro)</source>
        <translation>statements in the file: %1 (summary of the first)</translation>
    </message>
    <message>
        <source>%1 lançamento(s) pendente(s) deixado(s) de fora.</source>
        <translation>%1 pending entries left out.</translation>
    </message>
    <message>
        <source>extratos no arquivo: %1</source>
        <translation>statements in the file: %1</translation>
    </message>
    <message>
        <source>Nenhuma conta corrente ativa da empresa %1 tem a identificação %2.</source>
        <translation>No active account of company %1 has the identification %2.</translation>
    </message>
    <message>
        <source>período: %1 a %2</source>
        <translation>period: %1 to %2</translation>
    </message>
    <message>
        <source>lançamentos: %1</source>
        <translation>entries: %1</translation>
    </message>
    <message>
        <source>saldo inicial: %1</source>
        <translation>opening balance: %1</translation>
    </message>
    <message>
        <source>débitos: %1  créditos: %2</source>
        <translation>debits: %1  credits: %2</translation>
    </message>
    <message>
        <source>%1: lendo %2 linhas...</source>
        <translation>%1: reading %2 lines...</translation>
    </message>
    <message>
        <source>erro: %1</source>
        <translation>error: %1</translation>
    </message>
    <message>
        <source>doc. %1</source>
        <translation>doc. %1</translation>
    </message>
    <message>
        <source>dia %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>O extrato já estava conciliado; nada foi executado.</source>
        <translation>The statement was already reconciled; nothing was run.</translation>
    </message>
    <message>
        <source>Situação: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Divergências: %1</source>
        <translation>Divergences: %1</translation>
    </message>
    <message>
        <source>extrato: %1 | movimento: %2</source>
        <translation>statement: %1 | movement: %2</translation>
    </message>
    <message>
        <source>%1: %2 linhas; lendo e conferindo...</source>
        <translation>%1: %2 lines; reading and checking...</translation>
    </message>
    <message>
        <source>%1: concluído.</source>
        <translation>%1: done.</translation>
    </message>
    <message>
        <source>%1: gravado: %2 extrato(s), %3 lançamento(s).</source>
        <translation>%1: written: %2 statement(s), %3 entry(ies).</translation>
    </message>
    <message>
        <source>%1: não gravado: %2 inconsistência(s).</source>
        <translation>%1: not written: %2 inconsistency(ies).</translation>
    </message>
    <message>
        <source>%1: nada a gravar.</source>
        <translation>%1: nothing to write.</translation>
    </message>
    <message>
        <source>%1: não gravado.</source>
        <translation>%1: not written.</translation>
    </message>
    <message>
        <source>solução: %1</source>
        <translation>solution: %1</translation>
    </message>
    <message>
        <source>Erro do banco de dados: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>Uso:
  orvex-conciliacao import --db CONEXÃO --empresa N --conta NÚMERO [--layout febraban|txt|ofx|camt|mt940] [--de DATA --ate DATA] ARQUIVO...
  orvex-conciliacao conciliar --db CONEXÃO --empresa N --conta NÚMERO --data DATA
  orvex-conciliacao check [--layout febraban|txt|ofx|camt|mt940] ARQUIVO...
  orvex-conciliacao regras --db CONEXÃO --banco N
  orvex-conciliacao regras --db CONEXÃO --banco N --adiciona TEXTO --exato|--prefixo [--historico-credito C] [--historico-debito D]
  orvex-conciliacao regras --db CONEXÃO --banco N [--layout febraban|txt|ofx|camt|mt940] --testa ARQUIVO
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --adiciona TEXTO --exato|--prefixo --adquirente NOME --percentual P [--valor-maximo V] --historico H
  orvex-conciliacao taxas --db CONEXÃO --empresa N --conta NÚMERO --exclui CÓDIGO

CONEXÃO: sqlite:ARQUIVO, postgresql://usuário@servidor/banco ou parâmetros chave=valor, como no orvex-host; a senha vem de PGPASSWORD ou do arquivo de senhas (~/.pgpass), nunca da linha de comando.
DATA: dd/mm/aaaa ou aaaa-mm-dd. NÚMERO: o número da conta; NÚMERO-DÍGITO quando mais de uma conta da empresa tem o mesmo número.
Situação de saída: 0 tudo feito; 1 algum arquivo ou dia precisa de atenção (inconsistências, divergências, recusas); 2 erro de uso, de arquivo ou do banco de dados.

Opções:
  --json             um documento JSON na saída padrão
  --usuario USUÁRIO  import, conciliar, regras: o usuário do ERP, cujos direitos valem como nas janelas (no PostgreSQL, o login); sem ela, o da conexão
  --aceita-agrupamentos  conciliar: aceita os agrupamentos sugeridos sem alternativas e concilia de novo
  --aceita-saldo     import, check: um saldo inicial que não segue o saldo final do extrato anterior não impede a gravação
  --verbose          nos erros do banco de dados, também o texto técnico
  --language IDIOMA  pt (padrão), es ou en; sem ela, LC_ALL, LC_MESSAGES ou LANG
  --help             esta ajuda
</source>
        <translation>Usage:
  orvex-conciliacao import --db CONNECTION --empresa N --conta NUMBER [--layout febraban|txt|ofx|camt|mt940] [--de DATE --ate DATE] FILE...
  orvex-conciliacao conciliar --db CONNECTION --empresa N --conta NUMBER --data DATE
  orvex-conciliacao check [--layout febraban|txt|ofx|camt|mt940] FILE...
  orvex-conciliacao regras --db CONNECTION --banco N
  orvex-conciliacao regras --db CONNECTION --banco N --adiciona TEXT --exato|--prefixo [--historico-credito C] [--historico-debito D]
  orvex-conciliacao regras --db CONNECTION --banco N [--layout febraban|txt|ofx|camt|mt940] --testa FILE
  orvex-conciliacao taxas --db CONNECTION --empresa N --conta NUMBER
  orvex-conciliacao taxas --db CONNECTION --empresa N --conta NUMBER --adiciona TEXT --exato|--prefixo --adquirente NAME --percentual P [--valor-maximo V] --historico H
  orvex-conciliacao taxas --db CONNECTION --empresa N --conta NUMBER --exclui CODE

CONNECTION: sqlite:FILE, postgresql://user@server/database or key=value parameters, as orvex-host takes them; the password comes from PGPASSWORD or the password file (~/.pgpass), never from the command line.
DATE: dd/mm/yyyy or yyyy-mm-dd. NUMBER: the account number; NUMBER-DIGIT when more than one account of the company has the same number.
Exit status: 0 all done; 1 some file or day needs attention (inconsistencies, divergences, refusals); 2 usage, file or database error.

Options:
  --json             one JSON document on standard output
  --usuario USER     import, conciliar, regras: the ERP user whose rights hold as in the windows (on PostgreSQL, the login); without it, the connection&apos;s
  --aceita-agrupamentos  conciliar: accept the suggested groups without alternatives and reconcile again
  --aceita-saldo     import, check: an opening balance that does not follow the previous statement&apos;s closing balance does not stop the write
  --verbose          with database errors, the technical text as well
  --language LANG    pt (default), es or en; without it, LC_ALL, LC_MESSAGES or LANG
  --help             this help
</translation>
    </message>
    <message>
        <source>--layout: "%1" não é febraban, txt, ofx, camt nem mt940.</source>
        <translation>--layout: "%1" is not febraban, txt, ofx, camt or mt940.</translation>
    </message>
    <message>
        <source>--%1: "%2" não é uma data (dd/mm/aaaa ou aaaa-mm-dd).</source>
        <translation>--%1: "%2" is not a date (dd/mm/yyyy or yyyy-mm-dd).</translation>
    </message>
    <message>
        <source>Falta a opção --%1.</source>
        <translation>Option --%1 is missing.</translation>
    </message>
    <message>
        <source>A opção --%1 não se aplica a %2.</source>
        <translation>Option --%1 does not apply to %2.</translation>
    </message>
    <message>
        <source>--de e --ate vêm juntas.</source>
        <translation>--de and --ate go together.</translation>
    </message>
    <message>
        <source>conciliar não lê arquivos: %1</source>
        <translation>conciliar reads no files: %1</translation>
    </message>
    <message>
        <source>Informe ao menos um arquivo.</source>
        <translation>Give at least one file.</translation>
    </message>
    <message>
        <source>--empresa: "%1" não é um código de empresa.</source>
        <translation>--empresa: "%1" is not a company code.</translation>
    </message>
    <message>
        <source>--conta: informe o número da conta corrente.</source>
        <translation>--conta: give the current account number.</translation>
    </message>
    <message>
        <source>Linha %1, coluna %2.</source>
        <translation>Line %1, column %2.</translation>
    </message>
    <message>
        <source>Linha %1.</source>
        <translation>Line %1.</translation>
    </message>
    <message>
        <source>--db: a senha não pode vir na conexão. Use a variável PGPASSWORD ou o arquivo de senhas (~/.pgpass, ou o de PGPASSFILE).</source>
        <translation>--db: the password cannot be part of the connection. Use the PGPASSWORD variable or the password file (~/.pgpass, or the one PGPASSFILE names).</translation>
    </message>
    <message>
        <source>banco %1 agência %2 conta %3</source>
        <translation>bank %1 branch %2 account %3</translation>
    </message>
    <message>
        <source>cartão %1</source>
        <translation>card %1</translation>
    </message>
    <message>
        <source>banco %1 conta %2</source>
        <translation>bank %1 account %2</translation>
    </message>
    <message>
        <source>Não foi possível reconhecer o layout do arquivo (FEBRABAN de 240 colunas, TXT de 200 colunas, OFX, camt.053 ou MT940); informe --layout.</source>
        <translation>The file layout could not be recognised (240-column FEBRABAN, 200-column TXT, OFX, camt.053 or MT940); give --layout.</translation>
    </message>
    <message>
        <source>Comando desconhecido: &quot;%1&quot; (import, conciliar, check, regras ou taxas).</source>
        <translation>Unknown command: &quot;%1&quot; (import, conciliar, check, regras or taxas).</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um código.</source>
        <translation>--%1: &quot;%2&quot; is not a code.</translation>
    </message>
    <message>
        <source>regras lê arquivos só com --testa: %1</source>
        <translation>regras reads files only with --testa: %1</translation>
    </message>
    <message>
        <source>--adiciona e --testa não vão juntas.</source>
        <translation>--adiciona and --testa do not go together.</translation>
    </message>
    <message>
        <source>--adiciona pede --exato ou --prefixo.</source>
        <translation>--adiciona needs --exato or --prefixo.</translation>
    </message>
    <message>
        <source>%1 (%2): crédito %3; débito %4%5</source>
        <translation>%1 (%2): credit %3; debit %4%5</translation>
    </message>
    <message>
        <source>; desativada</source>
        <translation>; inactive</translation>
    </message>
    <message>
        <source>Banco %1 sem regras.</source>
        <translation>Bank %1 has no rules.</translation>
    </message>
    <message>
        <source>Regra incluída: %1 (%2).</source>
        <translation>Rule added: %1 (%2).</translation>
    </message>
    <message>
        <source>sem regra</source>
        <translation>no rule</translation>
    </message>
    <message>
        <source>regra %1 (%2), histórico %3</source>
        <translation>rule %1 (%2), history %3</translation>
    </message>
    <message>
        <source>não configurado para %1</source>
        <translation>not set up for %1</translation>
    </message>
    <message>
        <source>Agrupamentos sugeridos: %1</source>
        <translation>Suggested groups: %1</translation>
    </message>
    <message>
        <source>%1 %2 de %3 = %4</source>
        <translation>%1 %2 of %3 = %4</translation>
    </message>
    <message>
        <source>lançamento do extrato</source>
        <translation>statement entry</translation>
    </message>
    <message>
        <source>movimento</source>
        <translation>movement</translation>
    </message>
    <message>
        <source>Agrupamentos aceitos: %1</source>
        <translation>Accepted groups: %1</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; não é um idioma (pt, es, en).</source>
        <translation>--language: &quot;%1&quot; is not a language (pt, es, en).</translation>
    </message>
    <message>
        <source>não verificável</source>
        <translation>not verifiable</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not declared</translation>
    </message>
    <message>
        <source>extrato da linha %1: conta %2, %3 a %4, %5 lançamento(s)</source>
        <translation>statement at line %1: account %2, %3 to %4, %5 entry(ies)</translation>
    </message>
    <message>
        <source>saldo final: %1</source>
        <translation>closing balance: %1</translation>
    </message>
    <message>
        <source>saldo confere: %1</source>
        <translation>balance adds up: %1</translation>
    </message>
    <message>
        <source>%1: começa com o saldo final de %2 (%3).</source>
        <translation>%1: opens with the closing balance of %2 (%3).</translation>
    </message>
    <message>
        <source>%1: não começa com o saldo final de %2: saldo inicial %3, saldo final anterior %4.</source>
        <translation>%1: does not open with the closing balance of %2: opening balance %3, previous closing balance %4.</translation>
    </message>
    <message>
        <source>Saldo informado pelo banco: %1</source>
        <translation>Balance declared by the bank: %1</translation>
    </message>
    <message>
        <source>Saldo dos livros: %1</source>
        <translation>Book balance: %1</translation>
    </message>
    <message>
        <source>Diferença: %1</source>
        <translation>Difference: %1</translation>
    </message>
    <message>
        <source>--%1: %2 passa do maior código possível (%3).</source>
        <translation>--%1: %2 exceeds the largest possible code (%3).</translation>
    </message>
    <message>
        <source>%1: gravando...</source>
        <translation>%1: writing...</translation>
    </message>
    <message>
        <source>%1: gravando, %2 comandos executados...</source>
        <translation>%1: writing, %2 statements run...</translation>
    </message>
    <message>
        <source>%1 lançamento(s) fora do período.</source>
        <translation>%1 entry(ies) outside the period.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de inclusão: nenhum extrato foi importado.</source>
        <translation>User %1 has no right to insert: no statement was imported.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de inclusão: a regra não foi incluída.</source>
        <translation>User %1 has no right to insert: the rule was not added.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de exclusão: a regra não foi excluída.</source>
        <translation>User %1 has no right to delete: the rule was not deleted.</translation>
    </message>
    <message>
        <source>O usuário %1 não tem direito de alteração: o dia não foi conciliado.</source>
        <translation>User %1 has no right to change: the day was not reconciled.</translation>
    </message>
    <message>
        <source>--usuario: a conexão já é do usuário %1.</source>
        <translation>--usuario: the connection already belongs to user %1.</translation>
    </message>
    <message>
        <source>--usuario: informe o usuário do ERP.</source>
        <translation>--usuario: give the ERP user.</translation>
    </message>
    <message>
        <source>(%1: bruto %2, taxa %3)</source>
        <translation>(%1: gross %2, fee %3)</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; não é um número.</source>
        <translation>--%1: &quot;%2&quot; is not a number.</translation>
    </message>
    <message>
        <source>taxas não lê arquivos: %1</source>
        <translation>taxas reads no files: %1</translation>
    </message>
    <message>
        <source>--adiciona e --exclui não vão juntas.</source>
        <translation>--adiciona and --exclui do not go together.</translation>
    </message>
    <message>
        <source>%1 %2: &quot;%3&quot; (%4), até %5%6, histórico %7</source>
        <translation>%1 %2: &quot;%3&quot; (%4), up to %5%6, history %7</translation>
    </message>
    <message>
        <source>prefixo</source>
        <translation>prefix</translation>
    </message>
    <message>
        <source>exato</source>
        <translation>exact</translation>
    </message>
    <message>
        <source> e %1</source>
        <translation> and %1</translation>
    </message>
    <message>
        <source>Conta sem taxas de cartão.</source>
        <translation>Account without card fees.</translation>
    </message>
    <message>
        <source>Taxa de cartão excluída: %1.</source>
        <translation>Card fee deleted: %1.</translation>
    </message>
    <message>
        <source>Taxa de cartão incluída: %1 %2.</source>
        <translation>Card fee added: %1 %2.</translation>
    </message>
    <message>
        <source>Lançamentos novos de dias conciliados, não gravados (desfazer a conciliação do dia para importá-los):</source>
        <translation>New entries of reconciled days, not saved (undo the day&apos;s reconciliation to import them):</translation>
    </message>
    <message>
        <source>%1: envia de novo, desde o seu início, o dia %2 de %3 (%4).</source>
        <translation>%1: sends again, from its start, day %2 of %3 (%4).</translation>
    </message>
</context>
<context>
    <name>modulo</name>
    <message>
        <source>Estrutura do arquivo inválida!</source>
        <translation>Invalid file structure!</translation>
    </message>
    <message>
        <source>Estrutura do Arquivo inválida! </source>
        <translation>Invalid file structure! </translation>
    </message>
    <message>
        <source>Conta não encontrada! Por favor, verifique!</source>
        <translation>Account not found! Please check!</translation>
    </message>
    <message>
        <source>Não será possível conciliar este extrato, pois existem extratos lançados anteriormente que ainda não foram conciliados !</source>
        <translation>This statement cannot be reconciled: earlier statements have not been reconciled yet!</translation>
    </message>
    <message>
        <source>O Extrato Bancário ainda não foi lançado para esta conta nesta data!</source>
        <translation>The bank statement has not been entered for this account on this date yet!</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <source>Conciliado</source>
        <translation>Reconciled</translation>
    </message>
    <message>
        <source>Não existe dados para o período selecionado.! </source>
        <translation>There is no data for the selected period!</translation>
    </message>
    <message>
        <source>Arquivo Importado com Sucesso! </source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>ATENÇÃO! A Data Inicial deve ser menor ou igual a Data Final. Por favor verifique.</source>
        <translation>ATTENTION! The start date must be on or before the end date. Please check.</translation>
    </message>
    <message>
        <source>Informe o nome da adquirente.</source>
        <translation>Enter the acquirer&apos;s name.</translation>
    </message>
    <message>
        <source>Informe o histórico dos lançamentos da adquirente.</source>
        <translation>Enter the history of the acquirer&apos;s statement lines.</translation>
    </message>
    <message>
        <source>A taxa máxima deve ser maior que 0% e menor que 100%.</source>
        <translation>The maximum fee must be above 0% and below 100%.</translation>
    </message>
    <message>
        <source>O valor máximo da taxa deve ser maior que zero.</source>
        <translation>The fee&apos;s maximum amount must be above zero.</translation>
    </message>
    <message>
        <source>O histórico da taxa deve ter uma espécie de débito.</source>
        <translation>The fee&apos;s history must have a debit species.</translation>
    </message>
    <message>
        <source>Já existe uma taxa de cartão com este histórico nesta conta.</source>
        <translation>This account already has a card fee with this history.</translation>
    </message>
    <message>
        <source>Esta taxa de cartão não existe mais.</source>
        <translation>This card fee no longer exists.</translation>
    </message>
    <message>
        <source>Você não tem permissão para incluir movimentos bancários: a taxa deste agrupamento não pode ser lançada.</source>
        <translation>You may not insert bank movements: the fee of this group cannot be booked.</translation>
    </message>
    <message>
        <source>Arquivo já importado</source>
        <translation>File already imported</translation>
    </message>
</context>
</TS>
